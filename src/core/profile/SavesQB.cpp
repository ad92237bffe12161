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
        if constexpr (Map<T>)
            for (const auto& [key, item] : value)
                object[KeyText(key)] = Write(item);
        else
            VisitMembers(value, [&object](const char* name, const auto& member) { object[name] = Write(member); });
        return object;
    }
}

template <class T>
void Read(const Json& json, T& value, std::string_view name);

template <class T>
bool TryReadNumber(const Json& json, T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<T>::max())
            return false;
    } else if (!json.is_number_integer() || !(json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                                                        : std::in_range<T>(json.get<std::int64_t>()))) {
        return false;
    }
    value = json.get<T>();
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

/// False when the value, or some of it, had to be left as it was.
template <class T>
bool TryRead(const Json& json, T& value, std::string_view name) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        const bool fits = json.type() == Json(value).type();
        if (fits)
            json.get_to(value);
        return fits;
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        const bool fits = TryReadNumber(json, number) && !Engine::EnumName(static_cast<T>(number)).empty();
        if (fits)
            value = static_cast<T>(number);
        return fits;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return TryReadNumber(json, value);
    } else if constexpr (Optional<T>) {
        return json.is_null() || TryRead(json, value.emplace(), name);
    } else if constexpr (List<T>) {
        return TryReadList(json, value, name);
    } else if constexpr (Map<T>) {
        return TryReadMap(json, value, name);
    } else {
        VisitMembers(value, [&json](const char* key, auto& member) {
            if (json.contains(key))
                Read(json[key], member, key);
        });
        return json.is_object();
    }
}

template <class T>
void Read(const Json& json, T& value, std::string_view name) {
    if (!TryRead(json, value, name))
        Log::Warning("The saved game's {} does not fit and is repaired", name);
}

} // namespace

std::string SavesQB::ToJson() const { return Write(*this).dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<SavesQB> SavesQB::FromJson(std::string_view text) {
    Json json;
    try {
        json = Engine::ParseJson(text);
    } catch (const Engine::Failure&) {
        return std::nullopt;
    }
    SavesQB saves;
    return TryRead(json, saves, "") ? std::optional(saves) : std::nullopt;
}

} // namespace Quoril
