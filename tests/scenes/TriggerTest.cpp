/*
 * Checks the triggers and props of a battle zone by building small zones from JSON, starting a
 * battle in them and watching what follows. Triggers are set off by name or by placing the hero,
 * then a stretch of play passes and the monsters, the stage and the screen are compared with what
 * is expected. The waits within a test add up, so changing one shifts the moments that later
 * checks look at. Tests that index the living monsters rely on these standing in the order in
 * which their waves were fired.
 */
#include "actors/controllers/BaseCtrl.h"
#include "data/sets/StageSets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/assets/Material.h"
#include "engine/text/Localization.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/BattleTest.h"
#include "scenes/battle/IfTowerStageManager.h"
#include "scenes/props/GameCoin.h"
#include "scenes/triggers/WaypointTrig.h"

namespace Quoril {
namespace {

using Engine::Time;
using Triggers = BattleTest;

TEST_F(Triggers, WavesStandOnACircleOrInARow) {
    WriteZones({R"(
        { "name": "Circle", "template": "Triggers/Wave", "position": [0, 0, 50], "rotation": 0, "with": { "monster": 7, "count": 4, "radius": 3 } },
        { "name": "Rank", "template": "Triggers/Row", "position": [0, 0, 90], "rotation": 0, "with": { "monster": 7, "count": 5, "width": 10 } })"});
    Start();
    Fire("Circle");
    Fire("Rank");
    // Four on a circle stand 90 degrees apart, beginning ahead of the centre at z 50 + 3 = 53.
    // Five in a row of width 10 are 10 / 5 = 2 apart and take turns on both sides, moving
    // outwards: -2, 2, -4, 4, -6. The middle of the row stays empty.
    const std::vector<Vec3> places{{0, 0, 53}, {3, 0, 50},  {0, 0, 47}, {-3, 0, 50}, {-2, 0, 90},
                                   {2, 0, 90}, {-4, 0, 90}, {4, 0, 90}, {-6, 0, 90}};
    // The loop below indexes the living monsters by place, so a wrong count has to stop the test
    // here.
    ASSERT_EQ(Living().size(), places.size());
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_THAT(Living()[i]->Position(), IsNear(places[i], 0.01f)) << i;
    EXPECT_EQ(StageManager::GetMonNum(MonGrade::NORMAL), 0) << "no trigger chain names these waves";
}

TEST_F(Triggers, AChainLeadsThroughWaveGateAndExitToTheNextZone) {
    // The entrance sets off the wave and the watch for its end, and that in turn opens the gate
    // and lights the exit. The gate at z 10 stands between the entrance at 6 and the exit at 14.
    WriteZones({R"(
        { "template": "Triggers/Enter", "position": [0, 0, 6], "with": { "fires": ["#Wave", "#Cleared"] } },
        { "template": "Triggers/Wave", "position": [0, 0, 90], "with": { "monster": 7, "count": 2 } },
        { "template": "Triggers/Cleared", "with": { "fires": ["#Gate", "#Exit"] } },
        { "template": "Props/Gate", "position": [0, 0, 10] },
        { "template": "Triggers/WayPoint", "position": [0, 0, 8] },
        { "template": "Triggers/Exit", "position": [0, 0, 14] })"});
    Start();
    // The wave is counted from the start, through the chain that begins at the entrance, though
    // the hero has not yet moved.
    EXPECT_EQ(StageManager::GetMonNum(MonGrade::NORMAL), 2);
    EXPECT_EQ(StageManager::SearchGuideWayPoint(Hero().Position())->GetIndex(), 0);
    // Four seconds of walking lead through the entrance, which brings the wave, and up against the
    // closed gate.
    Play().TiltStick({0, 1}, 4);
    EXPECT_EQ(Living().size(), 2);
    EXPECT_LT(Hero().Position().z, 10);
    EXPECT_EQ(StageManager::SearchNextWaypoint(Hero().Position())->GetIndex(), 0) << "the gate hides the exit";
    // The two searches differ here: the one for the next waypoint stops at the gate, while the
    // guide already points to the goal.
    EXPECT_EQ(StageManager::SearchGuideWayPoint(Hero().Position())->GetNode().Name(), "Goal");

    // The hero waits in the exit before it is lit.
    Hero().PlaceAt({0, 0, 14});
    Play().Wait(1);
    EXPECT_EQ(StageManager::GetCurZoneIdx(), 0);
    KillAll();
    // The hero does not move after the last kill, so the exit has to notice someone who was
    // standing in it before it was lit.
    ASSERT_TRUE(Play().WaitFor([] { return StageManager::GetCurZoneIdx() == 1; }, 4));
    EXPECT_THAT(Hero().Position(), IsNear(Vec3(0, 0, 1), 0.1f));
    // Zones count from 0, so the count itself is one past the last and must be refused.
    EXPECT_FALSE(StageManager::EnableZone(StageManager::GetZoneCount()));
}

TEST_F(Triggers, AnEntranceForAllWaitsForTheFriend) {
    WriteZones({R"({ "template": "Triggers/Enter", "position": [0, 0, 60], "with": { "who": "All", "depth": 30 } })"});
    Start();
    BaseHero& ally = *Scene().SpawnFriendHero();
    // Left to itself the friend would walk off from where the test puts it.
    ally.SetAutoPlay(false);
    Play().Wait(1);
    // The hero alone, neither, and the friend alone: none of these may set off the entrance. Its
    // node stays while it waits and is gone once it has fired. The last pair leaves the friend
    // inside, so the hero's return completes the party.
    for (auto [mine, allys] : {std::pair{60, 0}, {0, 0}, {0, 60}}) {
        Hero().PlaceAt({0, 0, mine});
        ally.PlaceAt({2, 0, allys});
        Play().Wait(0.1f);
        ASSERT_NE(Node::Find("Enter"), nullptr);
    }
    Hero().PlaceAt({0, 0, 60});
    Play().Wait(0.1f);
    EXPECT_EQ(Node::Find("Enter"), nullptr);
}

TEST_F(Triggers, BossesAreIntroducedInTurnAndTheLastOnesFallEndsTheStage) {
    WriteZones({Wave("Bosses", Troll, 2, "BOSS") + "," + Wave("Guards", Goblin, 2) +
                R"(, { "template": "Triggers/BossFight" })"});
    Start();
    for (const char* trigger : {"Bosses", "Guards", "BossFight"})
        Fire(trigger);
    // The order is that of the waves: 0 and 1 are the bosses, 2 and 3 the guards.
    const std::vector<BaseMonster*> monsters = Living();
    Play().Wait(1);
    // A guard dies during the entrance, while the controllers are asleep, so that 4 - 1 = 3
    // monsters are left.
    monsters[3]->ForceDead();
    // At 5.8 seconds the camera is still with the second boss; at 6.2 the entrance is over and the
    // controllers are awake.
    Play().Wait(4.8f);
    EXPECT_LT(Engine::Distance(ObjectManager::m_MainCamObj->Position(), monsters[1]->Position()), 6);
    EXPECT_FALSE(monsters[0]->IsCtrlAwake());
    EXPECT_EQ(ObjectManager::m_Monsters.size(), 3) << "who dies while the controllers sleep is removed all the same";
    Play().Wait(0.4f);
    EXPECT_TRUE(monsters[0]->IsCtrlAwake());

    monsters[0]->ForceDead();
    Play().Wait(2);
    EXPECT_FALSE(PlayerHelper::IsStageClear());
    monsters[1]->ForceDead();
    Play().Wait(1.8f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    // Guards called in during the slow motion must not outlive the victory either.
    Fire("Guards");
    Play().Wait(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Living(), testing::IsEmpty());
    EXPECT_EQ(Hero().GetCurState(), BaseHero::eState::Win);
    // Counted from the last boss's fall, the result is still closed after 1.8 + 2 + 4 = 7.8
    // seconds and open after 8.3.
    Play().Wait(4);
    EXPECT_FALSE(IsAtResult());
    Play().Wait(0.5f);
    EXPECT_TRUE(IsAtResult());
}

TEST_F(Triggers, TheBossBarNamesWhoeverEntersAndThenWhoeverStillStands) {
    WriteZones({Wave("Troll", Troll, 1, "BOSS") + "," + Wave("Knight", Knight, 1, "BOSS") +
                R"(, { "template": "Triggers/BossFight" })"});
    Start();
    for (const char* trigger : {"Troll", "Knight", "BossFight"})
        Fire(trigger);
    const std::vector<BaseMonster*> bosses = Living();
    ASSERT_EQ(bosses.size(), 2u);
    // Gives an empty text while the bar is absent or hidden, so a missing bar shows up as a wrong
    // name.
    const auto shown = [] {
        const Node* bar = Node::Find("UI Root/Canvas/BossBar");
        return bar && bar->IsActive()
                   ? Node::Find("UI Root/Canvas/BossBar/Details/Name")->Get<Engine::Text>()->GetText()
                   : std::string();
    };
    const auto nameOf = [](const BaseMonster* boss) { return Engine::Localization::Translate(boss->GetDspName()); };
    // Were both names alike, the checks below could not tell whose turn it is.
    ASSERT_NE(nameOf(bosses[0]), nameOf(bosses[1]));
    Play().Wait(1);
    EXPECT_EQ(shown(), nameOf(bosses[0]));
    // Four seconds in, the second boss has made its entrance. Once it falls, the bar has to return
    // to the first, which still stands.
    Play().Wait(3);
    EXPECT_EQ(shown(), nameOf(bosses[1]));
    Play().Wait(3);
    bosses[1]->ForceDead();
    Play().Wait(0.5f);
    EXPECT_EQ(shown(), nameOf(bosses[0]));
}

TEST_F(Triggers, ABossFightThatDoesNotEndTheStageOnlyStagesTheEntrance) {
    WriteZones({Wave("Boss", Troll, 1, "BOSS") +
                R"(, { "name": "Entrance", "template": "Triggers/BossFight", "with": { "ends": false } })"});
    Start();
    Fire("Boss");
    Fire("Entrance");
    BaseMonster& boss = *Living().front();
    // A single boss is still being introduced after 1 second and is free to act after 3.5.
    Play().Wait(1);
    EXPECT_FALSE(boss.IsCtrlAwake());
    Play().Wait(2.5f);
    EXPECT_TRUE(boss.IsCtrlAwake());
    boss.ForceDead();
    Play().Wait(3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(PlayerHelper::IsStageClear());
    EXPECT_FALSE(IsAtResult());
}

TEST_F(Triggers, ABossFightWithoutABossIsWon) {
    // No monster has the id 9999, so the wave brings no boss. The stage must end in a win even so,
    // or the player would be stuck in it.
    WriteZones({Wave("Boss", 9999, 1, "BOSS") + R"(, { "template": "Triggers/BossFight" })"});
    const Log::Capture log;
    Start();
    Fire("Boss");
    Fire("BossFight");
    EXPECT_TRUE(Play().WaitFor(IsAtResult, 9));
}

TEST_F(Triggers, ADialogueHoldsTheControlsUntilItsLastPage) {
    WriteZones({R"({ "template": "Triggers/Talk", "with": { "quest": 1, "state": "Open", "delay": 1 } },
                   { "name": "Silence", "template": "Triggers/Talk", "with": { "quest": 9999 } })"});
    Start();
    Play().Wait(1.1f);
    int pages = 0;
    // The pages are expected in the order of the table, each held until it is tapped. While one is
    // open the stick is refused.
    for (const QuestDialogStruct& line : QuestDialogStructDataSet::Instance().Values()) {
        if (line.QuestID != 1)
            continue;
        EXPECT_TRUE(Play().Sees(Engine::Localization::Translate(line.QuestContent)));
        EXPECT_FALSE(Play().SetStick({0, 1}));
        Play().Tap("QuestDialogUI");
        ++pages;
    }
    // Also fails if no line belongs to the quest, in which case the loop would have checked
    // nothing.
    EXPECT_GT(pages, 1);
    // A quest without lines must open no window, or the controls would stay locked with nothing to
    // tap.
    Fire("Silence");
    Play().Wait(0.1f);
    EXPECT_EQ(Node::Find("QuestDialogUI"), nullptr);
    EXPECT_TRUE(Play().SetStick({0, 1}));
}

TEST_F(Triggers, SpikesHurtWhoeverStandsOnThemOnce) {
    WriteZones({R"({ "template": "Props/Spikes", "position": [20, 0, 0] })"});
    Start();
    // What is missing from the full hit points; 0 means unhurt.
    const auto wounds = [](const BaseHero& hero) {
        return hero.GetStatusBase(BaseStatT::MHP) - hero.GetStatusBase(BaseStatT::HP);
    };
    BaseHero& ally = *Scene().SpawnFriendHero();
    ally.SetAutoPlay(false);
    Play().Wait(1);
    ally.PlaceAt({20, 0, 0});
    // The friend is unhurt after 0.4 seconds on the spikes and wounded after 0.8. Three seconds
    // later the wound is no larger, though the friend has not moved.
    Play().Wait(0.4f);
    EXPECT_EQ(wounds(ally), 0) << "the trap warns first";
    Play().Wait(0.4f);
    const float first = wounds(ally);
    EXPECT_GT(first, 0);
    Play().Wait(3);
    EXPECT_EQ(wounds(ally), first);
    EXPECT_EQ(wounds(Hero()), 0);
}

TEST_F(Triggers, ABlowBreaksACrateAndClearsTheWay) {
    WriteZones({R"({ "template": "Props/Crate", "position": [0, 0, 2] })"});
    Start();
    // The reference turns false once the node is destroyed, which the last check relies on.
    const Ref<Node> crate = Node::Find("Crate");
    Play().Hold("AttackButton", 0.3f);
    Play().Wait(1);
    Play().TiltStick({0, 1}, 1);
    // The crate stood at z 2, so the hero has passed the place it blocked. Its remains may lie
    // there for some seconds longer.
    EXPECT_GT(Hero().Position().z, 3);
    Play().Wait(4);
    EXPECT_FALSE(crate);
}

TEST_F(Triggers, AWallIsSeeThroughOnlyWhileItHidesTheHero) {
    WriteZones({R"({ "template": "Props/Wall", "position": [0, 0, 0] })"});
    Start();
    const auto* stones = Node::Find("Wall")->GetBelow<Engine::MeshRenderer>();
    // Each frame is checked, since a wall that flickers between its two materials would slip past
    // a single look at the end.
    for (int frame = 0; frame < 240; ++frame) {
        Play().Step();
        ASSERT_EQ(stones->SharedMaterial()->ShaderName(), "Transparent/Diffuse") << frame;
    }
    // From here the wall no longer hides the hero, and it is given 3.5 seconds to turn solid
    // again.
    Hero().PlaceAt({10, 0, 1});
    Play().Wait(3.5f);
    EXPECT_EQ(stones->SharedMaterial()->ShaderName(), "Diffuse");
}

TEST_F(Triggers, ACoinPopsSettlesAndFliesToTheHero) {
    WriteZones({});
    Start();
    auto& coin =
        *Engine::Resources::Require<Engine::Template>("GameItems/PF_GameItem_Gold")->Instantiate()->Get<GameCoin>();
    coin.Init(1);
    coin.Enable({10, 0, 0});
    // By now the coin has come to rest, away from the point where it appeared. After 1.95 seconds
    // in all it has crossed the 10 units to the hero.
    Play().Wait(0.75f);
    EXPECT_EQ(coin.GetCurState(), GameCoin::eState::Idle);
    EXPECT_GT(Engine::Distance(coin.Position(), {10, 0, 0}), 0.4f);
    Play().Wait(1.2f);
    EXPECT_THAT(coin.Position(), IsNear(Hero().Position(), 0.5f));
}

TEST_F(Triggers, TheTowerKeepsItsPoolsWhileTheMapStaysTheSame) {
    WriteZones({Wave("Pack", Goblin, 2)});
    Start();
    IfTowerStageManager::Init(nullptr, nullptr);
    // The tower's zone holds knights alone, while the goblins were loaded by the battle before it.
    IfTowerStageManager::m_Zones = {&Spawn(R"({ "children": [)" + Wave("Guards", Knight, 2) + "] }")};
    IfTowerStageManager::m_CurZoneIdx = 0;
    IfTowerStageManager::LoadMonsters();
    EXPECT_TRUE(ObjectManager::IsLoadedMonSource(Goblin));
    // Another map is what lets go of the old pools: the same call that kept the goblins now drops
    // them and keeps the knights.
    IfTowerStageManager::m_CurMapID = 2;
    IfTowerStageManager::LoadMonsters();
    EXPECT_FALSE(ObjectManager::IsLoadedMonSource(Goblin));
    EXPECT_TRUE(ObjectManager::IsLoadedMonSource(Knight));
}

} // namespace
} // namespace Quoril
