#include "core/profile/ServerData.h"

#include "core/Common.h"
#include "engine/scene/Type.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

namespace Quoril {

using Engine::Preferences;

namespace {

/// A copy of the latest text that this game wrote, for the day when the record itself cannot be read.
constexpr std::string_view LastGoodKey = "SavesData.lastGood";
/// What the player has still to be told of the record in play, by the name of its damage: it is written with the
/// record that it explains and stays until the player has read it, so that a start that ends before it could show it
/// leaves it to the next. Earlier builds never wrote it, and ignore it.
constexpr std::string_view NoticeKey = "SavesData.notice";
/// The longest text that is kept twice. Two copies of it fill half of the largest file that the store reads back,
/// even with every character escaped there; the game's own records are far shorter.
constexpr std::size_t LongestCopiedText = Engine::LargestFile / 8;

/// The longest unreadable text that is kept aside in the store itself. The game's own records are far shorter; a longer
/// text, written by hand, would count against the largest file that the store writes, and could leave no room there for
/// the record in play.
constexpr std::size_t LongestTextKeptInStore = Engine::LargestFile / 64;

/// Keeps a text that cannot be read as a record under the first free name `SavesData.damaged-N`: a preference, or a
/// file of that name beside the store where its size costs the store nothing. The file reaches the disk before the
/// store can replace the text, so a start that ends sooner finds it there; it is kept once, however often.
void KeepAside(std::string_view text) {
    std::string name;
    std::filesystem::path file;
    int number = 0;
    std::error_code ignored;
    const bool large = text.size() > LongestTextKeptInStore;
    do {
        name = fmt::format("{}.damaged-{}", ServerData::_saveKey, ++number);
        file = Engine::DataDirectory::Path() / name;
        if (large && Engine::ReadFile(file) == text)
            return Log::Warning("The saved game cannot be read whole; it is kept as {}", file.string());
    } while (Preferences::Has(name) || std::filesystem::exists(std::filesystem::symlink_status(file, ignored)));
    if (!large) {
        Preferences::SetString(name, text);
        return Log::Warning("The saved game cannot be read whole; it is kept as the preference {}", name);
    }
    if (const std::error_code error = Engine::ReplaceFile(file, text))
        return Log::Warning("The saved game cannot be read whole, and its {} MiB cannot be kept aside as {} ({})",
                            text.size() >> 20, file.string(), error.message());
    Log::Warning("The saved game cannot be read whole; it is kept as {}", file.string());
}

SavesQB WithHeldBack(SavesQB saves, const ServerData::Held& held) {
    if (saves.HeroesInfo)
        for (HeroInfo& hero : *saves.HeroesInfo)
            if (hero.m_JobT == held.hero.m_JobT)
                hero = held.hero;
    saves.OpenedBoxes = held.openedBoxes;
    return saves;
}

/// The record's text; a number in its place as its text, so that it is kept aside as damage. A value of the type
/// asked for comes back whatever the fallback.
std::string StoredText(std::string_view key) {
    if (Preferences::GetInt(key, 0) == Preferences::GetInt(key, 1))
        return std::to_string(Preferences::GetInt(key));
    if (Preferences::GetFloat(key, 0) == Preferences::GetFloat(key, 1))
        return fmt::to_string(Preferences::GetFloat(key));
    return Preferences::GetString(key);
}

/// A record as read, with the repairs that it needed.
struct Reading {
    std::vector<std::string> repairs;
    std::optional<SavesQB> saves;

    explicit Reading(std::string_view text) : saves(SavesQB::FromJson(text, &repairs)) {}
    bool IsWhole() const { return saves && repairs.empty(); }
    void LogRepairs() const {
        for (const std::string& repair : repairs)
            Log::Warning("{}", repair);
    }
};

bool HasProgress(const HeroInfo& hero) {
    return hero.m_Lv > 1 || hero.m_Exp > 0 || hero.m_WeaponAdditionalDamage > 0 || hero.m_UpgradesLeft > 0 ||
           !hero.m_SkillUpgrades.empty() || std::ranges::any_of(hero.m_StageClearInfoList, &StageClearInfo::IsCleared);
}

/// A bought hero, or one that has won something: what a new game would take away.
bool HoldsProgress(const SavesQB& saves) {
    return !saves.BoughtJobs.empty() || (saves.HeroesInfo && std::ranges::any_of(*saves.HeroesInfo, HasProgress));
}

/// The record in the backup as the game started, from the first of its two copies that reads whole, else from the
/// first that can be repaired.
std::optional<SavesQB> BackupRecord() {
    std::optional<Reading> repaired;
    for (const std::string_view key : {ServerData::_saveKey, LastGoodKey}) {
        const std::optional<std::string> text = Preferences::GetBackupString(key);
        if (!text || text->empty())
            continue;
        Reading reading(*text);
        if (reading.IsWhole())
            return reading.saves;
        if (reading.saves && !repaired)
            repaired = std::move(reading);
    }
    if (!repaired)
        return std::nullopt;
    repaired->LogRepairs();
    return repaired->saves;
}

/// A player whose heroes have won something has bought them, whatever became of the list: without it the game would
/// take them for a new player and start them afresh.
void KeepBoughtJobs(SavesQB& saves) {
    if (!saves.BoughtJobs.empty() || !saves.HeroesInfo)
        return;
    for (const HeroInfo& hero : *saves.HeroesInfo)
        if (HasProgress(hero) && std::ranges::count(PlayableJobs, hero.m_JobT) > 0)
            saves.BoughtJobs[hero.m_JobT] = true;
    if (saves.BoughtJobs.empty())
        return;
    if (std::ranges::count(PlayableJobs, saves.ActiveJob) > 0)
        saves.BoughtJobs[saves.ActiveJob] = true;
    std::vector<std::string_view> jobs;
    for (const auto& [job, bought] : saves.BoughtJobs)
        jobs.push_back(Engine::EnumName(job));
    Log::Warning("The saved game names no bought hero, though its heroes have progress; it takes these as bought: {}",
                 fmt::join(jobs, ", "));
}

} // namespace

SavesQB& ServerData::SavesData() {
    if (!_savesData) {
        _savesData = LoadSavedData();
        if (m_Damage != Damage::None) {
            // Until the record in play has reached the disk, the backup may hold its only whole copy.
            Save();
            Preferences::SetString(NoticeKey, Engine::EnumName(m_Damage));
            Preferences::SpareBackup();
        } else {
            m_Damage = Engine::EnumFromName<Damage>(Preferences::GetString(NoticeKey)).value_or(Damage::None);
        }
        Loaded.Raise();
    }
    return *_savesData;
}

SavesQB ServerData::LoadSavedData() {
    // A record that was no text at all has no text to keep aside; the file keeps it.
    const bool unreadable = Preferences::WasUnreadable(_saveKey);
    const std::string text = unreadable ? std::string() : StoredText(_saveKey);
    if (Preferences::WasDamaged() || unreadable)
        m_Damage = text.empty() ? Damage::StartedAnew : Damage::EarlierSaveUsed;
    else if (Preferences::WasMissing() && !text.empty())
        m_Damage = Damage::LatestSaveMissing;
    SavesQB saves = ChooseCopy(text);
    KeepBoughtJobs(saves);
    if (HoldsProgress(saves))
        return saves;
    // A new game would take the backup's place two writes from now, and with it all that the player had won.
    std::optional<SavesQB> backup = BackupRecord();
    if (!backup)
        return saves;
    KeepBoughtJobs(*backup);
    if (!HoldsProgress(*backup))
        return saves;
    Log::Warning("The saved game holds no progress, but its backup does; the backup's is played");
    m_Damage = Damage::EarlierSaveUsed;
    return std::move(*backup);
}

SavesQB ServerData::ChooseCopy(const std::string& text) {
    const std::string lastGoodText = Preferences::GetString(LastGoodKey);
    if (text.empty() && lastGoodText.empty())
        return {};
    const Reading latest(text);
    if (latest.IsWhole())
        return *latest.saves;
    // The game writes both copies alike, so a latest one that needs repairs beside a whole last good one was damaged
    // or edited since.
    const Reading lastGood(lastGoodText);
    if (latest.saves && !(lastGood.IsWhole() && lastGoodText != text)) {
        latest.LogRepairs();
        return *latest.saves;
    }
    if (text.empty())
        Log::Warning("The saved game is missing; its last good copy is read");
    else
        KeepAside(text);
    if (lastGood.saves) {
        lastGood.LogRepairs();
        m_Damage = Damage::EarlierSaveUsed;
        return *lastGood.saves;
    }
    if (!lastGoodText.empty())
        KeepAside(lastGoodText);
    // The start goes on to the backup's record, if that holds progress.
    m_Damage = Damage::StartedAnew;
    return {};
}

void ServerData::Save() {
    const std::string text = _heldBack ? WithHeldBack(SavesData(), *_heldBack).ToJson() : SavesData().ToJson();
    Preferences::SetString(_saveKey, text);
    if (text.size() <= LongestCopiedText)
        return Preferences::SetString(LastGoodKey, text);
    if (Preferences::Has(LastGoodKey))
        Log::Warning("The saved game holds {} MiB, too much to keep a second copy of it", text.size() >> 20);
    Preferences::Delete(LastGoodKey);
}

void ServerData::SaveHeroesInfo(const std::vector<HeroInfo>& info) {
    SavesData().HeroesInfo = info;
    Save();
}

ServerData::Damage ServerData::GetDamage() {
    SavesData();
    return m_Damage;
}

void ServerData::Told() {
    m_Damage = Damage::None;
    Preferences::Delete(NoticeKey);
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
