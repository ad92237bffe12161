/*
 * Checks that the open world fills up again after a slaughter, that a chest pays once, and that
 * what was won survives each way out. The tests share one way in, which boots the game and loads
 * the scene. Those about chests and leaving judge the outcome by the save read back from disk, not
 * only by the values in memory.
 */
#include "engine/scene/Template.h"
#include "scenes/BattleTest.h"
#include "scenes/ResetScene.h"
#include "scenes/props/TreasureBoxTrig.h"

namespace Quoril {
namespace {

class OpenWorld : public BattleTest {
protected:
    // The job and the tip are marked before the scene loads. A second call boots and loads again,
    // which is how the chest test comes back.
    void Enter() {
        Playtest::Boot(Play());
        ServerData::SavesData().BoughtJobs[JobType::WARRIOR] = true;
        ServerData::SavesData().ShowedTips[std::string(Keys::OpenWorld)] = true;
        ResetScene::LoadLevel(Keys::OpenWorld, true);
        Play().WaitForScene(Keys::OpenWorld);
        Play().Wait(1);
    }
};

TEST_F(OpenWorld, MonstersComeBack) {
    Enter();
    const std::size_t population = Living().size();
    EXPECT_GT(population, 15);
    EXPECT_EQ(std::ranges::count(Living(), MonGrade::BOSS, &BaseMonster::GetGrade), 1);
    KillAll();
    Play().Wait(20);
    EXPECT_THAT(ObjectManager::m_Monsters, testing::IsEmpty());
    // Nothing has returned 20 seconds after the slaughter, but the full number, boss included,
    // must stand here again 300 seconds later.
    Play().Wait(300);
    EXPECT_EQ(Living().size(), population);
    EXPECT_FALSE(Hero().IsDead()) << "the camp is safe";
}

TEST_F(OpenWorld, AnOpenedChestPaysOnceAndStaysGone) {
    Enter();
    const int gold = PlayerDataManager::m_Gold;
    // Three blows pay nothing and the fourth pays. The reward is measured before the fifth, so a
    // second payment would show as a surplus in the save.
    for (int blow = 0; blow < 3; ++blow)
        Fire("Chest1");
    EXPECT_EQ(PlayerDataManager::m_Gold, gold);
    Fire("Chest1");
    const int reward = PlayerDataManager::m_Gold - gold;
    EXPECT_THAT(reward, testing::AllOf(testing::Ge(20), testing::Le(40)));
    Fire("Chest1");

    Enter();
    EXPECT_EQ(Node::Find("Chest1"), nullptr);
    EXPECT_NE(Node::Find("Chest2"), nullptr);
    const SavesQB save = SaveOnDisk();
    EXPECT_EQ(save.Gold, gold + reward);
    EXPECT_THAT(save.OpenedBoxes, testing::ElementsAre(1));
}

enum class Leaving { WayHome, Retry, Quit };

class LeavingTheOpenWorld : public OpenWorld, public testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTheOpenWorld, KeepsWhatWasWonExactlyOnce) {
    Enter();
    const int gold = PlayerDataManager::m_Gold;
    KillAll();
    const int goldWon = static_cast<int>(BattleManager::GetGoldInBattleApplyAddPercent());
    const int expWon = static_cast<int>(BattleManager::GetExpInBattleApplyAddPercent());
    const int level = BattleManager::GetHeroLvInBattle();
    const std::size_t kindsOfLoot = BattleManager::GetSessionLootList().size();
    ASSERT_GT(goldWon, 0);
    ASSERT_GT(level, 1);

    if (GetParam() == Leaving::WayHome) {
        Hero().PlaceAt(Node::Find("WayHome")->Position());
        Play().WaitForScene(Keys::LobbyScene);
    } else if (GetParam() == Leaving::Retry) {
        Scene().RetryGame();
        Play().WaitForScene(Keys::OpenWorld);
    }
    // Quit takes neither branch above, so its gains reach the disk through this call alone. After
    // the other two ways it must not add them again.
    PlayerDataManager::Save();

    const SavesQB save = SaveOnDisk();
    EXPECT_EQ(save.Gold, gold + goldWon);
    EXPECT_EQ(save.HeroesInfo->front().m_Exp, expWon);
    EXPECT_GE(save.HeroesInfo->front().m_Lv, level);
    EXPECT_EQ(save.SavedInventorySlots->size(), kindsOfLoot);
}

INSTANTIATE_TEST_SUITE_P(By, LeavingTheOpenWorld, testing::Values(Leaving::WayHome, Leaving::Retry, Leaving::Quit),
                         [](const auto& row) { return std::string(Engine::EnumName(row.param)); });

} // namespace
} // namespace Quoril
