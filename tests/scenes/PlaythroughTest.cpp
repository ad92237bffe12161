#include "data/FileManager.h"
#include "engine/runtime/Application.h"
#include "playtest/bot/Bot.h"
#include "scenes/BattleTest.h"
#include "scenes/props/TreasureBoxTrig.h"

#include <set>

namespace Quoril {
namespace {

using Playtest::Bot;
using Playthrough = BattleTest;

// The address sanitizer sets freed memory aside, and reports leaks by itself.
#ifdef __SANITIZE_ADDRESS__
constexpr bool HoldsFreedMemory = true;
#else
constexpr bool HoldsFreedMemory = false;
#endif

class FirstStage : public BattleTest, public testing::WithParamInterface<JobType> {};

TEST_P(FirstStage, IsClearedByTouchAndEndsUpInTheSave) {
    Playtest::StartBattle(Play(), GetParam(), 0);
    const SavesQB before = ServerData::SavesData();
    const LevelsStruct stage = *FileManager::FindStageDataFromId(0);
    ASSERT_EQ(Bot(Play()).Fight(400), Bot::Outcome::Won);
    const StageRankT rank = BattleManager::GetRank();
    const std::size_t kindsOfLoot = BattleManager::GetSessionLootList().size();
    Play().Tap("Ways/Town");
    Play().WaitForScene(Keys::LobbyScene);
    EXPECT_EQ(Log::ErrorCount(), 0);

    const SavesQB save = SaveOnDisk();
    const HeroInfo& hero = save.HeroesInfo->at(Index(GetParam()));
    EXPECT_EQ(hero.m_ClearStageID, 0);
    EXPECT_GE(rank, StageRankT::D);
    EXPECT_EQ(hero.m_StageClearInfoList.front().m_NRankT, rank);
    EXPECT_EQ(hero.m_Exp, stage.Exp);
    EXPECT_GT(hero.m_Lv, 1);
    // The boss pays the carried fraction of a coin on top of the rest.
    EXPECT_NEAR(save.Gold, before.Gold + stage.Gold, 1);
    EXPECT_EQ(save.SpinsCount, before.SpinsCount + 1);
    EXPECT_GT(kindsOfLoot, 0);
    EXPECT_EQ(save.SavedInventorySlots->size(), kindsOfLoot);
}

INSTANTIATE_TEST_SUITE_P(As, FirstStage, testing::ValuesIn(PlayableJobs),
                         [](const auto& row) { return std::string(Engine::EnumName(row.param)); });

class Treasure : public BattleTest, public testing::WithParamInterface<JobType> {};

// One who shoots aims by himself, so a box that lies aside is opened only once the hero has turned to it.
TEST_P(Treasure, TheBotOpensAChestBesideTheHero) {
    // A box of its own for each, since an opened one stays gone.
    WriteZones(
        {fmt::format(R"({{ "name": "Box", "template": "Props/Chest", "position": [1.3, 0, 1.6], "rotation": [0, 180, 0],
                                  "with": {{ "id": {} }} }})",
                     900 + Index(GetParam()))});
    Playtest::StartBattle(Play(), GetParam(), 0, 30);
    Play().Step();
    const auto* box = Node::Find("Box")->Get<TreasureBoxTrig>();
    ASSERT_LT(Engine::Distance(Hero().Position(), Node::Find("Box")->Position()), 1.5f);
    EXPECT_EQ(Bot(Play()).Fight(15), Bot::Outcome::Fighting);
    EXPECT_FALSE(box->IsShut());
}

INSTANTIATE_TEST_SUITE_P(As, Treasure, testing::ValuesIn(PlayableJobs),
                         [](const auto& row) { return std::string(Engine::EnumName(row.param)); });

class Passive : public BattleTest, public testing::WithParamInterface<JobType> {};

// The goblins of the first stage, at its level and strength.
TEST_P(Passive, AHeroWhoDoesNotFightBackDiesAndMayRetryOrGiveUp) {
    WriteZones({R"({ "template": "Triggers/Wave", "with": { "monster": 7, "count": 5, "radius": 4 } })"});
    Playtest::StartBattle(Play(), GetParam(), 0);
    Play().Step();
    for (const auto& [way, scene] : {std::pair{"Ways/Retry", Keys::GameScene}, {"Ways/Town", Keys::LobbyScene}}) {
        EXPECT_EQ(Hero().GetStatusBase(BaseStatT::HP), Hero().GetStatusBase(BaseStatT::MHP));
        Fire("Wave");
        ASSERT_TRUE(Play().WaitFor([] { return Hero().IsDead(); }, 120));
        Play().Tap(way);
        Play().WaitForScene(scene);
        Play().Step();
        EXPECT_THAT(ObjectManager::m_Monsters, testing::IsEmpty());
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(As, Passive, testing::ValuesIn(PlayableJobs),
                         [](const auto& row) { return std::string(Engine::EnumName(row.param)); });

class Underlevelled : public BattleTest, public testing::WithParamInterface<JobType> {};

// The second chapter's last stage is out of reach for a hero who skipped the way there.
TEST_P(Underlevelled, AFirstLevelHeroFallsAtTheEndOfTheSecondChapter) {
    constexpr int SecondChapterEnd = 29;
    Playtest::StartBattle(Play(), GetParam(), SecondChapterEnd, 1);
    ASSERT_EQ(FileManager::FindStageDataFromId(SecondChapterEnd)->Chapter, 2);
    EXPECT_EQ(Bot(Play()).Fight(600), Bot::Outcome::Lost);
    EXPECT_TRUE(Hero().IsDead());
    EXPECT_EQ(BattleManager::GetHeroLvInBattle(), 1);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(As, Underlevelled, testing::ValuesIn(PlayableJobs),
                         [](const auto& row) { return std::string(Engine::EnumName(row.param)); });

TEST_F(Playthrough, PauseStopsTheFight) {
    WriteZones({R"({ "template": "Triggers/Wave", "with": { "monster": 7, "radius": 10 } })"});
    Start();
    Fire("Wave");
    Play().Wait(2);
    Play().Tap("PauseButton");
    Play().Wait(0.5f);
    const Vec3 place = Living().front()->Position();
    const float clock = BattleManager::GetPlayTime();
    Play().Wait(10);
    EXPECT_EQ(Living().front()->Position(), place);
    EXPECT_EQ(BattleManager::GetPlayTime(), clock);
    Play().Tap("Resume");
    Play().Wait(1);
    EXPECT_NE(Living().front()->Position(), place);
}

TEST_F(Playthrough, TwentyBattlesInARowLeaveNothingBehind) {
    constexpr int Battles = 20, WarmUp = 5;
    // The town's own scenery is left out, since it is day or night by chance.
    const auto owners = [] {
        std::multiset<std::string> paths;
        for (const Engine::Component* component : Node::FindAll<Engine::Component>())
            if (std::string path = component->GetNode().Path(); !path.starts_with("Maintown/"))
                paths.insert(std::move(path));
        return paths;
    };
    std::multiset<std::string> components;
    std::size_t memory = 0;
    for (int battle = 1; battle <= Battles; ++battle) {
        Playtest::StartBattle(Play(), PlayableJobs[battle % PlayableJobs.size()], 0, 15);
        ASSERT_EQ(Bot(Play()).Fight(300), Bot::Outcome::Won) << battle;
        Play().Tap("Ways/Town");
        Play().WaitForScene(Keys::LobbyScene);
        if (battle == WarmUp) {
            components = owners();
            memory = Engine::Application::ResidentMemory();
        }
    }
    // The last battle is fought by the same job as the last of the warm-up.
    EXPECT_THAT(owners(), testing::ContainerEq(components));
    EXPECT_EQ(Log::ErrorCount(), 0);
    if (!HoldsFreedMemory) {
        EXPECT_LT(Engine::Application::ResidentMemory(), memory + memory / 10);
    }
}

} // namespace
} // namespace Quoril
