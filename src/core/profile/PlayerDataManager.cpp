/*
 * Keeps the player's profile in static members between scenes and ties it to the save record. The
 * first Init repairs that record in place and takes working copies of the currencies and the
 * active job; Save copies those back and writes the whole record. Hero records have no working
 * copy: lookups hand out pointers into the save record, so a change counts at once and is stored
 * with the next save. The network resets empty the working copies, and a later Init refills them
 * if no job has become active.
 */
#include "core/profile/PlayerDataManager.h"

#include "core/Common.h"
#include "core/CommonHelper.h"
#include "core/GameGlobal.h"
#include "core/SPlayerPrefs.h"
#include "core/defines/GeneralDefine.h"
#include "core/logging/DebugLog.h"
#include "core/profile/HeroRecords.h"
#include "core/profile/ServerData.h"
#include "data/FileManager.h"
#include "scenes/battle/ChallengeModeManager.h"

namespace Quoril {
namespace {

constexpr int LocalAccountId = 1234567890;

// Gives the first match as a pointer into the list itself, or null. The pointer holds only until
// the list grows or is rebuilt.
template <class List, class Key, class Member>
auto* FindBy(List&& list, const Key& key, Member member) {
    const auto found = std::ranges::find(list, key, member);
    return found == list.end() ? nullptr : &*found;
}

bool IsSlot(int slotNum) { return slotNum >= 0 && slotNum < GeneralDefine::m_SkillSlotMax; }

bool IsPlayable(JobType job) { return std::ranges::count(PlayableJobs, job) > 0; }

/// The record that names the job; failing that the one in the job's place, unless another job has a claim to it.
const HeroInfo* FindSavedRecord(const std::vector<HeroInfo>& saved, JobType job) {
    if (const HeroInfo* named = FindBy(saved, job, &HeroInfo::m_JobT))
        return named;
    if (Index(job) >= std::ssize(saved))
        return nullptr;
    const HeroInfo* placed = &saved[Index(job)];
    // A record has a claim only if it is the first to name its playable job. With two records that
    // both name the Warrior, the second is a spare and may serve the job of its place.
    const bool claimed = IsPlayable(placed->m_JobT) && FindBy(saved, placed->m_JobT, &HeroInfo::m_JobT) == placed;
    return claimed ? nullptr : placed;
}

/// Leaves exactly one sound record for each playable job, a playable job active, and no count below 0.
void FitRecord(SavesQB& saves) {
    // This has to be a copy: emplace on the next line destroys the old list, and the loop still
    // reads from it.
    const std::vector<HeroInfo> saved = saves.HeroesInfo.value_or(std::vector<HeroInfo>());
    std::vector<HeroInfo>& heroes = saves.HeroesInfo.emplace();
    for (const JobType job : PlayableJobs) {
        if (const HeroInfo* record = FindSavedRecord(saved, job))
            FitHeroRecord(heroes.emplace_back(*record), job);
        else
            heroes.push_back(NewHeroRecord(job));
    }
    // The exchange inside the warning's arguments is the repair itself: it hands the old value to
    // the text and leaves 0 behind.
    for (int* count : {&saves.Gold, &saves.Ruby, &saves.FSPoint, &saves.RewardStreak, &saves.SpinsCount})
        if (*count < 0)
            Log::Warning("A saved count is {}; it becomes 0", std::exchange(*count, 0));
    std::erase_if(saves.BoughtJobs, [](const auto& bought) {
        if (!IsPlayable(bought.first))
            Log::Warning("The saved game has bought {}, which no hero record serves", Engine::EnumName(bought.first));
        return !IsPlayable(bought.first);
    });
    if (!IsPlayable(saves.ActiveJob)) {
        Log::Warning("The saved active job {} has no record", Engine::EnumName(saves.ActiveJob));
        const auto bought =
            std::ranges::find_if(PlayableJobs, [&](JobType job) { return saves.BoughtJobs.contains(job); });
        saves.ActiveJob = bought == PlayableJobs.end() ? JobType::WARRIOR : *bought;
    }
}

/// Fills what ResetInfoForNetwork empties, as the offline game has it. A nickname from the account server stays.
void TakeWorkingCopies(const SavesQB& saves) {
    using Profile = PlayerDataManager;
    Profile::m_PlayKey = 4;
    Profile::m_RemainPlayKeySec = 10;
    Profile::m_Gold = saves.Gold;
    Profile::m_Ruby = saves.Ruby;
    Profile::m_FSPoint = saves.FSPoint;
    Profile::m_ActiveJobT = saves.ActiveJob;
    if (Profile::m_NickName.empty())
        Profile::m_NickName = Engine::EnumName(saves.ActiveJob);
}

} // namespace

void PlayerDataManager::Init() {
    // The flag goes up before the work is done, because HeroInfoList gives an empty span until
    // then and UnlockSkill below needs the records.
    if (std::exchange(m_bInit, true)) {
        // The version check empties the profile for a login to fill. If none did, the saved one comes back, before
        // anything plays without a hero or saves the empty purse.
        if (m_ActiveJobT == JobType::NONE)
            TakeWorkingCopies(ServerData::SavesData());
        return;
    }
    if (const GlobalRefData* keyClock = FileManager::FindGlobalRefFromId("KCS"))
        m_PlayKeySecMax = keyClock->Min;
    SavesQB& saves = ServerData::SavesData();
    FitRecord(saves);

    m_StageClearT = StageClearT::Normal;
    m_FirstLogin = false;
    m_AccountID = LocalAccountId;
    m_Horn = 3;
    m_RemainHornSec = 30;
    m_InvenSize = 100;
    m_ChatChannel = 1;
    m_StageID = GeneralDefine::m_LocalModeStateId;
    m_NickName.clear();
    TakeWorkingCopies(saves);

    if (GameGlobal::islogin) {
        UnlockSkill();
    } else {
        CommonHelper::SetNewPlay();
        CommonHelper::StageAllOpenClose(false);
    }
    SaveHeroes();
}

void PlayerDataManager::Save() {
    SavesQB& saves = ServerData::SavesData();
    saves.Gold = m_Gold;
    saves.Ruby = m_Ruby;
    saves.FSPoint = m_FSPoint;
    saves.ActiveJob = m_ActiveJobT;
    ServerData::Save();
}

// Leaves the working copies out: gold changed directly in m_Gold is not carried over until Save
// runs.
void PlayerDataManager::SaveHeroes() { ServerData::Save(); }

void PlayerDataManager::SetGold(int gold) {
    m_Gold = gold;
    Save();
}

void PlayerDataManager::AddGold(long long amount) {
    // The amount is a long long, so the sum is made in that type and can pass the int range before
    // it is cut back. With 100 gold, -150 gives -50 and ends at 0.
    SetGold(static_cast<int>(std::clamp<long long>(m_Gold + amount, 0, std::numeric_limits<int>::max())));
}

void PlayerDataManager::SetRuby(int ruby) {
    m_Ruby = ruby;
    Save();
}

void PlayerDataManager::SetFSPoint(int fsPoint) {
    m_FSPoint = fsPoint;
    Save();
}

void PlayerDataManager::SetActiveJobT(JobType jobT) {
    // A player without a name of their own goes by that of the hero.
    if (m_NickName == Engine::EnumName(m_ActiveJobT))
        m_NickName = Engine::EnumName(jobT);
    m_ActiveJobT = jobT;
    Save();
}

// Before Init the optional list may hold nothing, so the span is empty and lookups find no record.
std::span<HeroInfo> PlayerDataManager::HeroInfoList() {
    return m_bInit ? *ServerData::SavesData().HeroesInfo : std::span<HeroInfo>();
}

HeroInfo* PlayerDataManager::GetHeroInfo(JobType jobT) {
    HeroInfo* hero = FindBy(HeroInfoList(), jobT, &HeroInfo::m_JobT);
    if (!hero)
        Log::Message("Error jobT:{}", Engine::EnumName(jobT));
    return hero;
}

HeroInfo& PlayerDataManager::ActiveHero() {
    HeroInfo* hero = GetHeroInfo(m_ActiveJobT);
    if (!hero)
        Log::Bug("The active hero was asked for before the profile was built");
    return *hero;
}

void PlayerDataManager::RegistHeroInfo(JobType jobT, int level, std::uint64_t exp) {
    if (HeroInfo* hero = GetHeroInfo(jobT)) {
        hero->m_Lv = level;
        hero->m_Exp = exp;
    }
}

SkillInfo* PlayerDataManager::GetHeroSkillInfo(JobType jobT, int skillID) {
    HeroInfo* hero = GetHeroInfo(jobT);
    return hero ? hero->GetSkillInfo(skillID) : nullptr;
}

std::vector<SkillInfo>* PlayerDataManager::GetHeroSkillInfoList(JobType jobT) {
    HeroInfo* hero = GetHeroInfo(jobT);
    return hero ? &hero->m_SkillInfoList : nullptr;
}

SkillInfo* PlayerDataManager::AddHeroSkillInfo(JobType jobT, int skillID, int skillLv) {
    std::vector<SkillInfo>* skills = GetHeroSkillInfoList(jobT);
    if (!skills)
        return nullptr;
    // Growing the list may move it, so pointers from earlier lookups no longer hold, and the one
    // returned here lasts until the next addition. An existing record of the same skill is not
    // looked for.
    skills->push_back({skillID, skillLv});
    SaveHeroes();
    return &skills->back();
}

void PlayerDataManager::UpdateHeroSkillLevel(JobType jobT, int skillId, int skillLv) {
    if (SkillInfo* skill = GetHeroSkillInfo(jobT, skillId))
        skill->m_Lv = skillLv;
    else
        DebugLog::Log("Not Found SkillInfo JobT:{},SkillLv:{}", Engine::EnumName(jobT), skillLv);
    SaveHeroes();
}

void PlayerDataManager::SetSkillSlotInfo(JobType jobT, int slotNum, int skillId, int skillLv) {
    if (!IsSlot(slotNum))
        DebugLog::LogError("Slot Num Error:{}", slotNum);
    else if (SkillInfo* slot = GetSkillSlotInfo(jobT, slotNum))
        *slot = {skillId, skillLv};
}

SkillInfo* PlayerDataManager::GetSkillSlotInfo(JobType jobT, int slotNum) {
    if (!IsSlot(slotNum)) {
        DebugLog::LogError("SlotNum Error:{}", slotNum);
        return nullptr;
    }
    HeroInfo* hero = GetHeroInfo(jobT);
    return hero ? &hero->m_SkillSlotInfo[slotNum] : nullptr;
}

void PlayerDataManager::UnlockSkill() {
    for (HeroInfo& hero : HeroInfoList()) {
        hero.m_bEnable = true;
        hero.m_Lv = std::max(hero.m_Lv, 1);
        // Overwrites whatever the slots held. At level 3, slots 0 to 2 get their default skills,
        // for a job that starts at 10001 the ids 10001, 10101 and 10201, and the later slots get
        // 0.
        for (int slot = 0; IsSlot(slot); ++slot)
            hero.m_SkillSlotInfo[slot] = {slot < hero.m_Lv ? DefaultSkill(hero.m_JobT, slot) : 0, 1};
    }
    SaveHeroes();
}

bool PlayerDataManager::SetStageClear(JobType jobT, int clearID, StageClearT clearT, StageRankT rank, float clearTime) {
    StageClearInfo* stage = GetStageClearInfo(jobT, clearID);
    if (!stage) {
        Log::Error("Not Found StageClearInfo,id:{}", clearID);
        return false;
    }
    // Read before the writes below, which would make a first clear look like a repeat.
    const bool wasCleared = stage->m_bNClear || stage->m_bTClear;
    // The latest result replaces the rank and time of its mode, even a better one. A clearT that
    // is neither mode changes nothing, and the method then returns false.
    if (clearT == StageClearT::TIMEATTACK)
        std::tie(stage->m_TRankT, stage->m_bTClear, stage->m_TClearTime) = std::tuple(rank, true, clearTime);
    else if (clearT == StageClearT::Normal)
        std::tie(stage->m_NRankT, stage->m_bNClear, stage->m_NClearTime) = std::tuple(rank, true, clearTime);
    SaveHeroes();
    return !wasCleared && (stage->m_bNClear || stage->m_bTClear);
}

// The number also goes to the preferences, under a key with the job's index, even when the job has
// no record.
void PlayerDataManager::SetClearStageID(JobType jobT, int stageId) {
    if (HeroInfo* hero = GetHeroInfo(jobT))
        hero->m_ClearStageID = stageId;
    SPlayerPrefs::SetInt(fmt::format("ClearStage{}", Index(jobT)), stageId);
}

int PlayerDataManager::GetClearStageID(JobType jobT) {
    const HeroInfo* hero = GetHeroInfo(jobT);
    return hero ? hero->m_ClearStageID : 0;
}

int PlayerDataManager::GetClearStagesCount(JobType jobT, int chapter) {
    const HeroInfo* hero = GetHeroInfo(jobT);
    return hero ? hero->GetClearedStagesCount(chapter) : 0;
}

std::vector<StageClearInfo>& PlayerDataManager::GetStageClearInfoList(JobType jobT) {
    HeroInfo* hero = GetHeroInfo(jobT);
    if (!hero)
        Log::Bug("Only a playable job has stage clears");
    return hero->m_StageClearInfoList;
}

StageClearInfo* PlayerDataManager::GetStageClearInfo(JobType jobT, int stageID) {
    HeroInfo* hero = GetHeroInfo(jobT);
    StageClearInfo* stage = hero ? FindBy(hero->m_StageClearInfoList, stageID, &StageClearInfo::m_ID) : nullptr;
    if (!stage)
        DebugLog::LogError("Not Found StageClearInfo, id:{}", stageID);
    return stage;
}

// This form counts the stage within its chapter, where the other takes an id from the whole list.
// The record's own method wants the chapter first, so the arguments swap places.
StageClearInfo* PlayerDataManager::GetStageClearInfo(JobType jobT, int relativeStageID, int chapter) {
    HeroInfo* hero = GetHeroInfo(jobT);
    return hero ? hero->GetStageClearInfo(chapter, relativeStageID) : nullptr;
}

// The pairs rest on D having index 1: indexes 1 and 2 give 1 star, 3 and 4 give 2, 5 and 6 give 3.
// Ranks outside D to SS give 0.
int PlayerDataManager::GetStarsCount(StageRankT rank) {
    // Two ranks to a star: D and C, B and A, S and SS.
    return rank >= StageRankT::D && rank <= StageRankT::SS ? (Index(rank) + 1) / 2 : 0;
}

// A long step can earn several keys. With a limit of 5, 3 keys, 10 seconds left and 60 per key, a
// step of 20 leaves -10, so a fourth key comes and the timer shows 50. Once the keys are full the
// timer is held at a whole interval, so the next key spent waits its full time.
void PlayerDataManager::UpdateRemainPlayKeySecNew(float deltaTime) {
    m_RemainPlayKeySec -= deltaTime;
    for (; m_PlayKey < m_MaxTorchNum && m_RemainPlayKeySec <= 0; ++m_PlayKey)
        m_RemainPlayKeySec += m_PlayKeySecMax;
    if (m_PlayKey >= m_MaxTorchNum)
        m_RemainPlayKeySec = m_PlayKeySecMax;
}

GamePlayerInfo* PlayerDataManager::GetGamePlayerInfoByAccountID(int accountID) {
    return FindBy(m_GamePlayerInfoList, accountID, &GamePlayerInfo::m_AccountId);
}

// The lambda copies the team number, because own points into the list that erase_if is
// rearranging. If the player is not in the list, nobody is dropped.
void PlayerDataManager::ClearEnemyGamePlayerInfo() {
    if (const GamePlayerInfo* own = GetGamePlayerInfoByAccountID(m_AccountID))
        std::erase_if(m_GamePlayerInfoList,
                      [team = own->m_TeamId](const auto& other) { return other.m_TeamId != team; });
}

void PlayerDataManager::AddFirstPay(const std::string& sKey) {
    if (std::ranges::count(m_FirstPayList, sKey) == 0)
        m_FirstPayList.push_back(sKey);
}

// An event already in the list keeps its old remaining time; the list has to be reset before a new
// time can count.
void PlayerDataManager::AddSeasonEvent(SeasonEventT event, double remainTimeSec) {
    if (!IsOnSeasonEvent(event))
        m_SeasonEventList.push_back({event, remainTimeSec});
}

bool PlayerDataManager::IsOnSeasonEvent(SeasonEventT event) {
    return FindBy(m_SeasonEventList, event, &SSeasonEvent::m_EventT) != nullptr;
}

void PlayerDataManager::AddTimeEvent(TimeEventT event, float remainTimeSec) {
    if (!IsOnTimeEvent(event))
        m_TimeEventList.push_back({event, remainTimeSec});
}

bool PlayerDataManager::IsOnTimeEvent(TimeEventT event) {
    return FindBy(m_TimeEventList, event, &STimeEvent::m_EventT) != nullptr;
}

// Writes the members directly, since the setters would save the zeros over the stored currencies.
// NONE as the active job is the sign by which Init knows that the profile was emptied.
void PlayerDataManager::ResetInfoForNetwork() {
    m_FirstLogin = false;
    m_NickName.clear();
    m_PlayKey = m_Ruby = m_Gold = 0;
    m_RemainPlayKeySec = 0;
    m_ActiveJobT = JobType::NONE;
    ResetSeasonEventList();
    ResetTimeEventList();
    ChallengeModeManager::ResetInfo();
}

void PlayerDataManager::ResetInfoForNetWork() {
    ResetInfoForNetwork();
    m_Horn = m_FSPoint = m_InvenSize = 0;
    // These records lie in the save record, so the next save writes them in their reset state.
    for (HeroInfo& hero : HeroInfoList()) {
        hero.m_bEnable = false;
        hero.m_Lv = 1;
        hero.m_Exp = 0;
        hero.m_ClearStageID = 0;
        std::ranges::for_each(hero.m_StageClearInfoList, &StageClearInfo::ResetClearInfo);
    }
}

} // namespace Quoril
