/*
 * Checks how a battle pays gold, experience, loot, ranks and spins, and what of it reaches the
 * save. Most tests put their own round figures into the stage's data, start a battle and report
 * kills straight to the battle manager, so that each payment can be worked out by hand. The
 * shipped stages are tested with their own data instead. A battle ends by clearing, giving up or
 * retrying, and these differ in what they keep.
 */
#include "core/CommonHelper.h"
#include "data/FileManager.h"
#include "data/sets/TuningSets.h"
#include "lobby/items/Inventory.h"
#include "lobby/items/PossibleItems.h"
#include "scenes/BattleTest.h"

namespace Quoril {
namespace {

/// Ten goblins and a boss, in a stage whose normal, elite and boss shares are 40, 20 and 40 percent.
class Rewards : public BattleTest {
protected:
    // Hides the base class's Start and calls it last, once the shares and the stage's row are in
    // place. The row is a copy, so the fields not set here keep their shipped values.
    void Start(int gold, int exp, int stageId = 0) {
        Playtest::Boot(Play());
        for (auto [code, percent] :
             {std::pair{"GRNMIS", 40}, {"GREMIS", 20}, {"GRBMIS", 40}, {"ERNMIS", 40}, {"EREMIS", 20}, {"ERBMIS", 40}})
            Global_refStructDataSet::Instance().Put(code, {.ID = code, .Max = static_cast<float>(percent)});
        LevelsStruct row = *FileManager::FindStageDataFromId(stageId);
        row.Gold = gold;
        row.Exp = exp;
        row.TimeAttack = 45;
        LevelsStructDataSet::Instance().Put(stageId, row);
        BattleTest::Start(stageId);
    }

    // The same pack and boss serve three stages, because the test of spins starts stages 0, 1 and
    // 2.
    void SetUp() override {
        for (const char* stage : {"1_0", "1_1", "1_2"})
            WriteZones({Wave("Pack", Goblin, 10) + "," + Wave("Boss", Troll, 1, "BOSS")}, stage);
    }

    // Reports a kill without any monster dying, and returns the gold and experience paid for it.
    // The calls themselves use up what the stage has to pay.
    static std::pair<float, int> Kill(MonGrade grade) {
        std::pair<float, int> paid;
        BattleManager::GetAndApplyRewardbyKill(grade, paid.first, paid.second);
        return paid;
    }

    static const HeroInfo& Warrior(const SavesQB& save) { return save.HeroesInfo->at(Index(JobType::WARRIOR)); }
};

// The field has no elites, so their 20 percent joins the goblins' 40. Ten goblins share 600 gold
// and 30 experience, which makes 60 and 3 each. After seven of them the boss pays all that is
// left: 1000 - 420 = 580 and 50 - 21 = 29. Nothing remains for a goblin killed later.
TEST_F(Rewards, AbsentGradesGoToTheFirstAndTheBossPaysTheRest) {
    Start(1000, 50);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Kill(MonGrade::NORMAL), std::pair(60.0f, 3));
    EXPECT_EQ(Kill(MonGrade::ELITE), std::pair(0.0f, 0));
    EXPECT_EQ(Kill(MonGrade::BOSS), std::pair(580.0f, 29));
    EXPECT_EQ(Kill(MonGrade::NORMAL), std::pair(0.0f, 0));
    EXPECT_EQ(BattleManager::GetGoldInBattleApplyAddPercent(), 1000);
}

// Ten goblins share 60 percent of 125, or 7.5 each. The first pays 7 and carries the half, the
// second pays 8, and so on. The four add up to 30, which the kills after the hero's death leave
// unchanged.
TEST_F(Rewards, FractionsAreCarriedAndTheDeadEarnNothing) {
    Start(125, 50);
    for (float expected : {7, 8, 7, 8})
        EXPECT_EQ(Kill(MonGrade::NORMAL).first, expected);
    KillHero();
    EXPECT_EQ(Kill(MonGrade::NORMAL), std::pair(0.0f, 0));
    EXPECT_EQ(Kill(MonGrade::BOSS), std::pair(0.0f, 0));
    EXPECT_EQ(BattleManager::GetGoldInBattleApplyAddPercent(), 30);
}

// The boss falls first and so pays the whole experience of the stage, enough for level 5. The kill
// still raises the hero by one level only, with one announcement, and StageClear brings him up to
// the level that his experience is worth.
TEST_F(Rewards, ALevelUpOpensTheNextSlotAndTheResultCatchesUp) {
    Playtest::Boot(Play());
    const int expOfFifth = static_cast<int>(FileManager::FindChExpFromId(5)->AcumExp);
    Start(100, expOfFifth);
    int announced = 0;
    BattleManager::LeveledUp.Subscribe([&announced] { ++announced; });
    ASSERT_LE(PlayerDataManager::GetSkillSlotInfo(JobType::WARRIOR, 1)->m_Id, 0);

    Kill(MonGrade::BOSS);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Hero().GetGrowth(GrowthT::LV), 2);
    EXPECT_EQ(PlayerDataManager::ActiveHero().m_Lv, 2);
    EXPECT_GT(PlayerDataManager::GetSkillSlotInfo(JobType::WARRIOR, 1)->m_Id, 0);

    GameSceneManager::StageClear();
    const SavesQB save = SaveOnDisk();
    EXPECT_EQ(Warrior(save).m_Lv, 5);
    EXPECT_EQ(Warrior(save).m_Exp, expOfFifth);
    EXPECT_GT(Warrior(save).m_SkillSlotInfo[3].m_Id, 0);
}

using ShippedStages = BattleTest;

// The first battle is left unfinished, and its level 20 must not carry over into the second.
TEST_F(ShippedStages, AStagedBattleStartsAtItsOwnLevelAfterAnotherThatWasLeft) {
    Playtest::StartBattle(Play(), JobType::WARRIOR, 0, 20);
    Playtest::StartBattle(Play(), JobType::WARRIOR, 1, 30);
    EXPECT_EQ(BattleManager::GetHeroLvInBattle(), 30);
    EXPECT_EQ(PlayerDataManager::ActiveHero().m_Lv, 30);
}

TEST_F(ShippedStages, EachPaysWhatItsDataSaysToTheCoin) {
    // Stages whose shares come out in fractions of a coin, with elites and with two bosses.
    for (const int stage : {0, 4, 11, 28, 43, 58}) {
        Playtest::StartBattle(Play(), JobType::WARRIOR, stage, 30);
        Play().Step();
        float gold = 0;
        int exp = 0;
        // The bosses come last because they pay what the other grades have left. Since each
        // payment is a whole number, the sums can be compared exactly.
        for (MonGrade grade : {MonGrade::NORMAL, MonGrade::ELITE, MonGrade::BOSS}) {
            for (int kills = StageManager::GetMonNum(grade); kills > 0; --kills) {
                std::pair<float, int> paid;
                BattleManager::GetAndApplyRewardbyKill(grade, paid.first, paid.second);
                EXPECT_EQ(paid.first, std::trunc(paid.first)) << stage;
                gold += paid.first;
                exp += paid.second;
            }
        }
        const LevelsStruct& row = *FileManager::FindStageDataFromId(stage);
        EXPECT_EQ(gold, static_cast<float>(row.Gold)) << stage;
        EXPECT_EQ(BattleManager::GetGoldInBattleApplyAddPercent(), static_cast<float>(row.Gold)) << stage;
        EXPECT_EQ(exp, row.Exp) << stage;
    }
}

// Clearing in time counts against the 45 seconds set in Start. At once and unhurt the hero earns
// SS, but after 30 seconds full hit points are worth only S. A single rebirth brings even the best
// result down to C, so the count is put back to 0 before the shares are tried.
TEST_F(Rewards, RankWeighsHitPointsAndTime) {
    Start(100, 10);
    const float full = Hero().GetStatusBase(BaseStatT::MHP);
    EXPECT_EQ(BattleManager::CalcRank(), StageRankT::SS);
    BattleManager::m_RebirthCount = 1;
    EXPECT_EQ(BattleManager::CalcRank(), StageRankT::C);

    BattleManager::m_RebirthCount = 0;
    Play().Wait(30);
    for (auto [share, rank] :
         {std::pair{1.0f, StageRankT::S}, {0.7f, StageRankT::A}, {0.5f, StageRankT::B}, {0.05f, StageRankT::D}}) {
        Hero().SetStatusBase(BaseStatT::HP, full * share);
        EXPECT_EQ(BattleManager::CalcRank(), rank) << share;
    }
}

TEST_F(Rewards, OnlyTheNextStageEarnsASpinButEveryClearPays) {
    Playtest::Boot(Play());
    const int spins = ServerData::SavesData().SpinsCount;
    const int gold = PlayerDataManager::m_Gold;
    int clears = 0;
    // Each row holds the stage, the highest clear after it and the spins won so far, not by that
    // clear alone. Repeating stage 0 or jumping ahead to stage 2 earns no spin and moves nothing;
    // stage 1, next in turn, does both.
    for (auto [stage, highest, spinsWon] : {std::tuple{0, 0, 1}, {0, 0, 1}, {2, 0, 1}, {1, 1, 2}}) {
        Start(100, 10, stage);
        Kill(MonGrade::BOSS);
        GameSceneManager::StageClear();
        EXPECT_EQ(PlayerDataManager::GetClearStageID(JobType::WARRIOR), highest) << stage;
        EXPECT_EQ(ServerData::SavesData().SpinsCount, spins + spinsWon) << stage;
        EXPECT_EQ(PlayerDataManager::m_Gold, gold + 100 * ++clears) << stage;
    }
    EXPECT_FALSE(PlayerDataManager::GetStageClearInfo(JobType::WARRIOR, 2)->m_bNClear);

    // Doubling adds the last clear's 100 once more, so four clears come to 500 gold. Experience is
    // not doubled and stays at 4 times 10.
    EXPECT_EQ(BattleManager::DoubleGoldResult(), 100);
    const SavesQB save = SaveOnDisk();
    EXPECT_EQ(save.Gold, gold + 500);
    EXPECT_EQ(Warrior(save).m_Exp, 40);
}

// A goblin pays 60 gold and 3 experience. The one killed before the retry is lost, and the two
// after it give 120 and 6. Giving up twice must not pay twice, nor does it count as a clear.
TEST_F(Rewards, GivingUpKeepsTheGainsOnceAndRetryingLosesThem) {
    Start(1000, 50);
    const SavesQB before = ServerData::SavesData();
    Kill(MonGrade::NORMAL);
    Scene().RetryGame();
    Play().WaitForScene(Keys::GameScene);
    Play().Step();
    EXPECT_EQ(BattleManager::GetAcumGold(), before.Gold);

    Kill(MonGrade::NORMAL);
    Kill(MonGrade::NORMAL);
    Scene().GiveupGame();
    Scene().GiveupGame();
    Play().WaitForScene(Keys::LobbyScene);
    const SavesQB save = SaveOnDisk();
    EXPECT_EQ(save.Gold, before.Gold + 120);
    EXPECT_EQ(Warrior(save).m_Exp, 6);
    EXPECT_EQ(Warrior(save).m_ClearStageID, -1);
    EXPECT_EQ(save.SpinsCount, before.SpinsCount);
}

// The sum of Most - 10 and 50 would wrap around to 39 in 64 bits, and the hero would lose his
// levels.
TEST_F(Rewards, ExperienceStopsAtTheLargestValue) {
    constexpr std::uint64_t Most = std::numeric_limits<std::uint64_t>::max();
    Playtest::Boot(Play());
    PlayerDataManager::GetHeroInfo(JobType::WARRIOR)->m_Exp = Most - 10;
    Start(100, 50);
    Kill(MonGrade::BOSS);
    EXPECT_EQ(BattleManager::GetAcumExp(), Most);
    GameSceneManager::StageClear();
    const SavesQB save = SaveOnDisk();
    EXPECT_EQ(Warrior(save).m_Exp, Most);
    EXPECT_TRUE(CommonHelper::IsTopLevel(Warrior(save).m_Lv));
}

TEST_F(Rewards, LootNeedsBothAChanceAndAnItem) {
    Start(100, 10);
    // A boss always drops a crystal.
    const auto loot = BattleManager::GetLootByKill(Troll, MonGrade::BOSS, std::vector{-1, 2, 99, 2});
    EXPECT_THAT(loot, testing::ElementsAre(PossibleItems::Get(2), PossibleItems::Get(2)));
    EXPECT_THAT(BattleManager::GetSessionLootList(), testing::ElementsAre(std::pair(PossibleItems::Get(2), 2)));
    EXPECT_EQ(Inventory::Instance().GetCount(PossibleItems::Get(2)), 2);
    EXPECT_THAT(BattleManager::GetLootByKill(9999, MonGrade::BOSS, std::vector{2}), testing::IsEmpty());
}

TEST_F(Rewards, ADrawnOutBossFightEnragesTheMonstersOnce) {
    Start(100, 10);
    Fire("Boss");
    const BaseMonster& boss = *Living().front();
    const float attack = boss.GetStatusBaseOrg(BaseStatT::ATT);
    BattleManager::MonsterUpTimeStart();
    // The rage sets in between 89 and 91 seconds. The further 100 must not double the attack
    // again, and a new battle starts without it.
    BattleManager::Update(89);
    EXPECT_EQ(boss.GetStatusBaseOrg(BaseStatT::ATT), attack);
    BattleManager::Update(2);
    BattleManager::Update(100);
    EXPECT_EQ(boss.GetStatusBaseOrg(BaseStatT::ATT), 2 * attack);

    Start(100, 10);
    EXPECT_FALSE(BattleManager::IsMonsterUpTime());
}

} // namespace
} // namespace Quoril
