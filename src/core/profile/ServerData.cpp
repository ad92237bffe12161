#include "core/profile/ServerData.h"

#include "core/Common.h"
#include "engine/scene/Type.h"
#include "engine/storage/Preferences.h"

namespace Quoril {

using Engine::Preferences;

namespace {

/// A copy of the latest text that this game wrote, for the day when the record itself cannot be read.
constexpr std::string_view LastGoodKey = "SavesData.lastGood";

void KeepAside(std::string_view text) {
    std::string key;
    int number = 0;
    do
        key = fmt::format("{}.damaged-{}", ServerData::_saveKey, ++number);
    while (Preferences::Has(key));
    Preferences::SetString(key, text);
    Log::Warning("The saved game cannot be read; it is kept as the preference {}", key);
}

SavesQB WithHeldBack(SavesQB saves, const ServerData::Held& held) {
    if (saves.HeroesInfo)
        for (HeroInfo& hero : *saves.HeroesInfo)
            if (hero.m_JobT == held.hero.m_JobT)
                hero = held.hero;
    saves.OpenedBoxes = held.openedBoxes;
    return saves;
}

} // namespace

SavesQB& ServerData::SavesData() {
    if (!_savesData) {
        _savesData = LoadSavedData();
        Loaded.Raise();
    }
    return *_savesData;
}

SavesQB ServerData::LoadSavedData() {
    const std::string text = Preferences::GetString(_saveKey);
    if (Preferences::WasDamaged())
        m_Damage = text.empty() ? Damage::StartedAnew : Damage::EarlierSaveUsed;
    if (text.empty())
        return {};
    std::optional<SavesQB> saves = SavesQB::FromJson(text);
    if (!saves) {
        KeepAside(text);
        saves = SavesQB::FromJson(Preferences::GetString(LastGoodKey));
        m_Damage = saves ? Damage::EarlierSaveUsed : Damage::StartedAnew;
    }
    return saves.value_or(SavesQB());
}

void ServerData::Save() {
    const std::string text = _heldBack ? WithHeldBack(SavesData(), *_heldBack).ToJson() : SavesData().ToJson();
    Preferences::SetString(_saveKey, text);
    Preferences::SetString(LastGoodKey, text);
}

void ServerData::SaveHeroesInfo(const std::vector<HeroInfo>& info) {
    SavesData().HeroesInfo = info;
    Save();
}

ServerData::Damage ServerData::GetDamage() {
    SavesData();
    return m_Damage;
}

void ServerData::OnCreate() {
    if (_instance)
        return Destroy();
    _instance = this;
    GetNode().KeepAcrossScenes();
}

void ClearSaves::Describe(Engine::Type<ClearSaves>& type) { type.Method("Clear", &ClearSaves::Clear); }

void ClearSaves::Clear() { Preferences::DeleteAll(); }

} // namespace Quoril
