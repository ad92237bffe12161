#include "core/profile/SavesQB.h"

#include "core/Common.h"
#include "core/util/Numbers.h"
#include "engine/base/Failure.h"

#include <nlohmann/json.hpp>

namespace Quoril {
namespace {

using Engine::Json;

/// The members of each record, in the order of the text. Writing and reading both walk this one list.
template <class Record, class Visit>
void VisitMembers(Record& r, Visit visit) {
    using R = std::remove_const_t<Record>;
    if constexpr (std::is_same_v<R, SkillInfo>) {
        visit("m_Id", r.m_Id);
        visit("m_Lv", r.m_Lv);
    } else if constexpr (std::is_same_v<R, SlotStateSave>) {
        visit("ItemDataIndex", r.ItemDataIndex);
        visit("Count", r.Count);
    } else if constexpr (std::is_same_v<R, StageClearInfo>) {
        visit("m_bNClear", r.m_bNClear);
        visit("m_bTClear", r.m_bTClear);
        visit("m_ID", r.m_ID);
        visit("m_NClearTime", r.m_NClearTime);
        visit("m_TClearTime", r.m_TClearTime);
        visit("ChapterId", r.ChapterId);
        visit("m_NRankT", r.m_NRankT);
        visit("m_TRankT", r.m_TRankT);
    } else if constexpr (std::is_same_v<R, HeroInfo>) {
        visit("m_bEnable", r.m_bEnable);
        visit("m_ClearStageID", r.m_ClearStageID);
        visit("m_CostumeEquip", r.m_CostumeEquip);
        visit("m_Equip", r.m_Equip);
        visit("m_Exp", r.m_Exp);
        visit("m_JobT", r.m_JobT);
        visit("m_WeaponAdditionalDamage", r.m_WeaponAdditionalDamage);
        visit("m_UpgradesLeft", r.m_UpgradesLeft);
        visit("m_PvpExp", r.m_PvpExp);
        visit("m_PvpLv", r.m_PvpLv);
        visit("m_SkillUpgrades", r.m_SkillUpgrades);
        visit("m_SkillInfoList", r.m_SkillInfoList);
        visit("m_SkillSlotInfo", r.m_SkillSlotInfo);
        visit("m_StageClearInfoList", r.m_StageClearInfoList);
        visit("m_Lv", r.m_Lv);
    } else {
        visit("idSave", r.idSave);
        visit("isFirstSession", r.isFirstSession);
        visit("language", r.language);
        visit("promptDone", r.promptDone);
        visit("HeroesInfo", r.HeroesInfo);
        visit("Gold", r.Gold);
        visit("Ruby", r.Ruby);
        visit("FSPoint", r.FSPoint);
        visit("ActiveJob", r.ActiveJob);
        visit("SavedInventorySlots", r.SavedInventorySlots);
        visit("BoughtJobs", r.BoughtJobs);
        visit("RewardStreak", r.RewardStreak);
        visit("RewardLastClaimTime", r.RewardLastClaimTime);
        visit("SpinsCount", r.SpinsCount);
        visit("OpenedBoxes", r.OpenedBoxes);
        visit("ShowedTips", r.ShowedTips);
    }
}

template <class T>
concept Optional = requires(T value) {
    value.has_value();
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept List = requires(T value) {
    value.begin();
}
&&!Map<T> && !std::is_same_v<T, std::string>;

std::string KeyText(const std::string& key) { return key; }
std::string KeyText(int key) { return std::to_string(key); }
std::string KeyText(JobType key) { return std::string(Engine::EnumName(key)); }

template <class K>
std::optional<K> ParseKey(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<K, int>) {
        return ParseNumber<int>(text);
    } else {
        const std::optional<int> number = ParseNumber<int>(text);
        return Engine::EnumFromName<K>(number ? Engine::EnumName(static_cast<K>(*number)) : text);
    }
}

/// Adds a member without looking for one of that name, which in an object that keeps its order takes time in its size.
/// The caller knows that the name is new.
void AddMember(Json& object, std::string name, Json value) {
    object.get_ref<Json::object_t&>().emplace_back(std::move(name), std::move(value));
}

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        // Through its shortest text, so that 0.1 is not written as 0.10000000149.
        return ParseNumber<double>(fmt::to_string(value)).value_or(0);
    } else if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (Optional<T>) {
        return value ? Write(*value) : Json();
    } else if constexpr (List<T>) {
        Json list = Json::array();
        for (const auto& item : value)
            list.push_back(Write(item));
        return list;
    } else {
        Json object = Json::object();
        if constexpr (Map<T>) {
            // A map's keys differ, and so do their texts but for an enum's, where two values might share a name.
            for (const auto& [key, item] : value)
                if constexpr (std::is_enum_v<typename T::key_type>)
                    object[KeyText(key)] = Write(item);
                else
                    AddMember(object, KeyText(key), Write(item));
        } else {
            VisitMembers(value,
                         [&object](const char* name, const auto& member) { AddMember(object, name, Write(member)); });
        }
        return object;
    }
}

/// The members that count something, and so are never below 0. Their names are the same in every record.
constexpr std::array<std::string_view, 8> Counts{"Gold",       "Ruby",  "FSPoint",        "RewardStreak",
                                                 "SpinsCount", "Count", "m_UpgradesLeft", "m_SkillUpgrades"};

template <class T>
T Lowest(std::string_view name) {
    return std::ranges::count(Counts, name) > 0 ? T(0) : std::numeric_limits<T>::lowest();
}

/// The largest float is written as its shortest text, which reads back as a double a little above it. Whatever rounds
/// to a finite float is one.
constexpr double FloatLimit = 0x1p128 - 0x1p103;

/// The number held within [lowest, the largest T], a whole T cut toward 0; none for what is no number. `exact` tells
/// whether it was there already.
template <class T>
std::optional<T> NumberFrom(const Json& json, T lowest, bool& exact) {
    constexpr T Largest = std::numeric_limits<T>::max();
    if (!json.is_number())
        return std::nullopt;
    const double number = json.get<double>();
    if constexpr (std::is_floating_point_v<T>) {
        exact = std::abs(number) < FloatLimit && (number >= 0 || lowest < 0);
        return static_cast<T>(std::clamp<double>(number, lowest, Largest));
    } else {
        const auto held = [&](auto whole) {
            exact = !std::cmp_less(whole, lowest) && !std::cmp_greater(whole, Largest);
            return std::cmp_less(whole, lowest) ? lowest : std::cmp_greater(whole, Largest) ? Largest : T(whole);
        };
        if (json.is_number_unsigned())
            return held(json.get<std::uint64_t>());
        if (json.is_number_integer())
            return held(json.get<std::int64_t>());
        // Beyond the range also as a double, which for the largest 64-bit number is one more than it.
        if (number >= std::ldexp(1.0, std::numeric_limits<T>::digits) || number < static_cast<double>(lowest)) {
            exact = false;
            return number > 0 ? Largest : lowest;
        }
        exact = std::trunc(number) == number;
        return static_cast<T>(std::trunc(number));
    }
}

/// Reads a record that may have been damaged or edited, and notes each repair that it needed.
class Reader {
public:
    explicit Reader(std::vector<std::string>& repairs) : m_Repairs(repairs) {}

    template <class T>
    void Read(const Json& json, T& value, std::string_view name) {
        if (!TryRead(json, value, name))
            m_Repairs.push_back(fmt::format("The saved game's {} does not fit and is repaired", name));
    }

    /// False when the value, or some of it, had to be left as it was.
    template <class T>
    bool TryRead(const Json& json, T& value, std::string_view name) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
            const bool fits = json.type() == Json(value).type();
            if (fits)
                json.get_to(value);
            return fits;
        } else if constexpr (std::is_enum_v<T>) {
            bool exact = false;
            const std::optional<int> number = NumberFrom(json, std::numeric_limits<int>::lowest(), exact);
            const bool fits = number && exact && !Engine::EnumName(static_cast<T>(*number)).empty();
            if (fits)
                value = static_cast<T>(*number);
            return fits;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return TryReadNumber(json, value, name);
        } else if constexpr (Optional<T>) {
            return json.is_null() || TryRead(json, value.emplace(), name);
        } else if constexpr (List<T>) {
            return TryReadList(json, value, name);
        } else if constexpr (Map<T>) {
            return TryReadMap(json, value, name);
        } else {
            VisitMembers(value, [this, &json](const char* key, auto& member) {
                if (json.contains(key))
                    Read(json[key], member, key);
            });
            return json.is_object();
        }
    }

private:
    template <class T>
    bool TryReadNumber(const Json& json, T& value, std::string_view name) {
        bool exact = false;
        const std::optional<T> number = NumberFrom(json, Lowest<T>(name), exact);
        if (!number)
            return false;
        if (!exact)
            m_Repairs.push_back(fmt::format("The saved game's {} is {}; it becomes {}", name, json.dump(), *number));
        value = *number;
        return true;
    }

    template <List T>
    bool TryReadList(const Json& json, T& list, std::string_view name) {
        if (!json.is_array())
            return false;
        if constexpr (requires { list.resize(0); })
            list.resize(json.size());
        for (std::size_t i = 0; i < std::min(list.size(), json.size()); ++i)
            Read(json[i], list[i], name);
        return list.size() == json.size();
    }

    template <Map T>
    bool TryReadMap(const Json& json, T& map, std::string_view name) {
        if (!json.is_object())
            return false;
        for (const auto& [text, item] : json.items())
            if (const auto key = ParseKey<typename T::key_type>(text))
                Read(item, map[*key], name);
        return map.size() == json.size();
    }

    std::vector<std::string>& m_Repairs;
};

} // namespace

std::string SavesQB::ToJson() const { return Write(*this).dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<SavesQB> SavesQB::FromJson(std::string_view text, std::vector<std::string>* repairs) {
    Json json;
    try {
        json = Engine::ParseJson(text);
    } catch (const Engine::Failure&) {
        return std::nullopt;
    }
    std::vector<std::string> noted;
    SavesQB saves;
    if (!Reader(noted).TryRead(json, saves, ""))
        return std::nullopt;
    if (repairs)
        *repairs = std::move(noted);
    else
        for (const std::string& repair : noted)
            Log::Warning("{}", repair);
    return saves;
}

} // namespace Quoril
