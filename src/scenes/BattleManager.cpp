// The battle's set-up, its clocks, its rank and its result. What kills pay is in BattleManagerKills.cpp.
#include "scenes/BattleManager.h"

#include "actors/characters/BaseHero.h"
#include "actors/characters/BaseMonster.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "core/CommonHelper.h"
#include "core/SPlayerPrefs.h"
#include "core/defines/GeneralDefine.h"
#include "core/logging/DebugLog.h"
#include "core/profile/PlayerDataManager.h"
#include "core/profile/ServerData.h"
#include "core/text/TextId.h"
#include "core/util/Numbers.h"
#include "data/FileManager.h"
#include "hud/UIHelper.h"
#include "lobby/items/Inventory.h"

namespace Quoril {
namespace {

// A clear scores up to 100 points: for the hit points left, and for the time left up to FullMarksTime.
constexpr float HpPoints = 70;
constexpr float TimePoints = 30;
constexpr float FullMarksTime = 30;
/// The scores at which C, B, A, S and SS begin.
constexpr std::array<float, 5> RankScores{20, 40, 60, 80, 90};

bool IsMode(std::initializer_list<GameModeType> modes) {
    return std::ranges::count(modes, PlayerDataManager::m_GameModeT) > 0;
}

int ProfileGoldPlus(int gold) {
    return static_cast<int>(
        std::min<long long>(0LL + PlayerDataManager::m_Gold + gold, std::numeric_limits<int>::max()));
}

} // namespace

void BattleManager::ResetBattle() {
    m_HeroLvInBattle = PlayerDataManager::ActiveHero().m_Lv;
    m_BackupGold = {};
    m_GainGoldInBattle = m_GainExpInBattle = m_BankedGold = m_BankedExp = 0;
    m_CurrentStageLoot.clear();
    m_bSettled = false;
    m_PlayTime = 0;
    m_RebirthCount = 0;
    m_MUOn = m_MUAppearBoss = false;
    m_MUPassTimeBoss = 0;
}

void BattleManager::InitBattleInfo(StageDifT stageDifT, int chapter, int stage) {
    ResetBattle();
    Stake();
    const LevelsStruct* row = FileManager::FindStageData(stageDifT, chapter, stage);
    if (!row)
        return DebugLog::LogError("Not Found StageData - stageDifT:{}, Chapter:{}   ,Stage:{}",
                                  Engine::EnumName(stageDifT), chapter, stage);
    m_RankT = StageRankT::None;
    m_Rank_RemainTime = static_cast<float>(row->TimeAttack);
    m_RemainGold = row->Gold;
    m_RemainExp = row->Exp;
    DivideRewards();
}

void BattleManager::Stake() {
    Forfeit();
    ServerData::HoldBack({PlayerDataManager::ActiveHero(), ServerData::SavesData().OpenedBoxes});
}

void BattleManager::Forfeit() {
    std::optional<ServerData::Held> held = ServerData::GetHeldBack();
    if (!held)
        return;
    ServerData::Release();
    if (HeroInfo* hero = PlayerDataManager::GetHeroInfo(held->hero.m_JobT)) {
        if (hero->m_Lv != held->hero.m_Lv)
            SPlayerPrefs::SetInt(LevelKey(hero->m_JobT), held->hero.m_Lv);
        *hero = std::move(held->hero);
    }
    // A chest opened in the battle is there again, since its gold is gone with the rest.
    ServerData::SavesData().OpenedBoxes = std::move(held->openedBoxes);
    for (const auto& [item, count] : std::exchange(m_CurrentStageLoot, {}))
        Inventory::Instance().RemoveItem(item, count);
}

void BattleManager::Update(float delta) {
    // Both clocks stop as the stage is won, which is when its time and rank are written.
    if (!PlayerHelper::IsStageClear()) {
        m_PlayTime += delta;
        m_Rank_RemainTime = std::max(m_Rank_RemainTime - delta, 0.0f);
    }
    if (m_MUAppearBoss)
        UpdateMonsterUp(delta);
}

void BattleManager::UpdateMonsterUp(float delta) {
    m_MUPassTimeBoss += delta;
    if (m_MUOn || m_MUPassTimeBoss < GeneralDefine::m_MUStartTime)
        return;
    UIHelper::GameStateNotice(UIHelper::NoticeT::Top2, TextId::MonsterUp);
    m_MUOn = true;
    for (BaseMonster* monster : ObjectManager::m_Monsters)
        monster->SetMonsterUp();
}

void BattleManager::Rank_AddTime(MonGrade grade) {
    if ((grade == MonGrade::NORMAL || grade == MonGrade::ELITE) && m_Rank_RemainTime != 0)
        m_Rank_RemainTime += m_TAMode_AddTimeByMonKill[Index(grade)];
}

StageRankT BattleManager::CalcRank() {
    float score = TimePoints * std::min(m_Rank_RemainTime / FullMarksTime, 1.0f);
    if (const BaseHero* hero = ObjectManager::m_MyHeroScript; hero && m_RebirthCount <= 0)
        score += HpPoints * hero->GetStatusBase(BaseStatT::HP) / hero->GetStatusBase(BaseStatT::MHP);
    const auto reached = std::ranges::count_if(RankScores, [score](float needed) { return score >= needed; });
    return m_RankT = static_cast<StageRankT>(Index(StageRankT::D) + reached);
}

std::uint64_t BattleManager::GetAcumExp() {
    const auto gained = static_cast<std::uint64_t>(std::max(m_GainExpInBattle - m_BankedExp, 0));
    return SaturatingAdd(PlayerDataManager::ActiveHero().m_Exp, gained);
}

int BattleManager::GetAcumGold() { return ProfileGoldPlus(m_GainGoldInBattle - m_BankedGold); }

void BattleManager::SetHeroAndPartsExpForLocalTest() {
    m_Result_JobT = PlayerDataManager::m_ActiveJobT;
    m_Result_CharLv = PlayerDataManager::ActiveHero().m_Lv;
    // One kill raises one level at most, so a boss may have left several to catch up on.
    while (CommonHelper::HeroLevelUpCheck(m_Result_CharLv, GetAcumExp())) {
    }
}

void BattleManager::CalcResultTotals() {
    SetHeroAndPartsExpForLocalTest();
    m_Result_RewardItemNum = 0;
    m_Result_TotalGold = GetAcumGold();
    m_Result_TotalExp = GetAcumExp();
}

void BattleManager::ApplyRewardGoldAndExp() {
    // The battle is settled: from here on the saves carry its hero's record as it stands.
    ServerData::Release();
    if (!PlayerHelper::IsPvPMode()) {
        PlayerDataManager::SetGold(m_Result_TotalGold);
        m_BankedGold = m_GainGoldInBattle;
    }
    if (IsMode({GameModeType::MIN, GameModeType::RAID, GameModeType::OPEN_WORLD})) {
        PlayerDataManager::ActiveHero().m_Exp = m_Result_TotalExp;
        m_BankedExp = m_GainExpInBattle;
        RecordLevel(m_Result_CharLv);
        // A settled battle may still bring experience; its levels count on from the one written.
        m_HeroLvInBattle = std::max(m_HeroLvInBattle, m_Result_CharLv);
        const auto exp = std::min<std::uint64_t>(m_Result_TotalExp, std::numeric_limits<int>::max());
        SPlayerPrefs::SetInt(fmt::format("{}hero_exp", Index(PlayerDataManager::m_ActiveJobT)), static_cast<int>(exp));
    }
    PlayerDataManager::SaveHeroes();
    m_bSettled = true;
}

int BattleManager::DoubleGoldResult() {
    const int gold = m_GainGoldInBattle;
    m_Result_TotalGold = ProfileGoldPlus(gold);
    m_GainGoldInBattle *= 2;
    ApplyRewardGoldAndExp();
    return gold;
}

} // namespace Quoril
