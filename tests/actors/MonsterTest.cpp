/*
 * Tests a monster's life from spawning to its return to the pool: its stats, its appearing, its
 * reactions to hits, its rewards, and how it summons others and is found as a target. Monsters are
 * pooled, so several tests check that a reused one carries over only what it should. The last test
 * plays the same fight twice and counts allocations in the second.
 */
#include "actors/ArenaTest.h"
#include "actors/pools/CtrlManager.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "core/defines/EffDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "engine/physics/CapsuleCollider.h"
#include "playtest/allocations/Allocations.h"
#include "scenes/BattleManager.h"

using namespace Quoril;
using testing::ElementsAre;
using testing::IsEmpty;
using enum BaseStatT;

namespace {

using MonsterState = BaseMonster::eState;
using Send = SendObjMsgHelper;

// The hero stands 20 units away, clear of the monsters that the tests place near the origin.
class Monster : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        m_Hero = &AddHero(JobType::WARRIOR, {0, 0, -20});
    }

    BaseHero* m_Hero;
};

} // namespace

// An elite Brute has four times the 200 hit points of a normal one. A monster of grade OBJECT has
// no attack and no hit points, and is the only one counted in the list of objects.
TEST_F(Monster, StatsComeFromKindGradeAndStage) {
    for (auto [id, grade, attack, hp] : {std::tuple{Brute, MonGrade::NORMAL, 10, 200.0f},
                                         {Slinger, MonGrade::NORMAL, 12, 160},
                                         {Brute, MonGrade::ELITE, 20, 800},
                                         {Slinger, MonGrade::BOSS, 50, 10000},
                                         {Brute, MonGrade::OBJECT, 0, 0}}) {
        const BaseMonster& monster = SpawnMonster({}, grade, id);
        EXPECT_EQ(monster.GetStatusBase(ATT), attack) << Engine::EnumName(grade);
        EXPECT_FLOAT_EQ(monster.GetStatusBase(MHP), hp) << Engine::EnumName(grade);
    }
    EXPECT_EQ(ObjectManager::m_ObjMonsters.size(), 1);

    // The switch must be on before the spawn, which applies it: attack goes from 10 to 20 and
    // speed from 6 to 9.
    BattleManager::m_MUOn = true;
    const BaseMonster& enraged = SpawnMonster();
    EXPECT_EQ(enraged.GetStatusBase(ATT), 20);
    EXPECT_EQ(enraged.GetStatusBase(MS), 9);
}

TEST_F(Monster, OwnRatesHoldForOneLifeInTheOpenWorld) {
    PlayerDataManager::m_GameModeT = GameModeType::OPEN_WORLD;
    BaseMonster& monster = *ObjectManager::IssueMon(Brute, "Wild", false);
    // Set before Spawn, which works the stats out: rate 2 makes 200 into 400, and an unset rate
    // leaves its stat to the usual rules.
    monster.SetRates(2, BaseMonster::UnsetRate, BaseMonster::UnsetRate);
    monster.Spawn(MonGrade::NORMAL, Level, {}, {});
    EXPECT_EQ(Hp(monster), 400);

    ObjectManager::PayBackMob(Brute, monster, false);
    // The pool must give back the very same object, or the 200 below would not prove that the old
    // rate was cleared.
    ASSERT_EQ(&SpawnMonster(), &monster);
    EXPECT_EQ(Hp(monster), 200);
}

// While appearing, the monster is neither seen nor in the way: model and collider come on together
// after 0.8 s. It then walks 6 units at speed 6, which takes 1 s.
TEST_F(Monster, AppearsOutOfReachAndThenWalksWhereItIsSent) {
    BaseMonster& monster = SpawnMonster({});
    EXPECT_FALSE(monster.GetModel()->IsActive() || monster.GetCapsuleCol()->IsEnabled());
    EXPECT_NEAR(TimeInState(monster), 0.8f, 0.03f);
    EXPECT_TRUE(monster.GetModel()->IsActive() && monster.GetCapsuleCol()->IsEnabled());

    Send::SendMsg_MoveTo(monster.GetName(), monster.GetName(), {}, {6, 0, 0});
    EXPECT_NEAR(TimeInState(monster), 1, 0.1f);
    EXPECT_THAT(monster.Position(), IsNear(Vec3(6, 0, 0), 0.15f));
}

// An asked time of 0 means the reaction's own length: a knock-down lasts 1.5 s by itself and 0.4 s
// when that is asked for.
TEST_F(Monster, ReactionsLastTheirTime) {
    using enum AttackedEffT;
    BaseMonster& monster = AddMonster();
    for (auto [reaction, asked, state, seconds] : {std::tuple{STF, 0.0f, MonsterState::Stiff, 0.5f},
                                                   {SLD, 0.0f, MonsterState::Slide, 0.7f},
                                                   {DWN, 0.0f, MonsterState::Down, 1.5f},
                                                   {DWN, 0.4f, MonsterState::Down, 0.4f},
                                                   {STN, 2.0f, MonsterState::StunSlide, 0.3f}}) {
        Strike(monster, {.attackedEffType = reaction, .resultHp = 100, .attackedEffTime = asked});
        EXPECT_EQ(monster.GetCurState(), state);
        EXPECT_NEAR(TimeInState(monster), seconds, 0.03f) << state;
    }
    // Measures the state that follows the stun slide, in which the loop has left the monster.
    EXPECT_NEAR(TimeInState(monster), 5.5f, 0.03f);
}

// The halo marks the stun. A second hit with another reaction ends the stun before its time, and
// the halo must go with it.
TEST_F(Monster, AnEliteIsStunnedAtOnceAndLosesTheMarkWithTheStun) {
    BaseMonster& elite = AddMonster({}, MonGrade::ELITE);
    Strike(elite, {.attackedEffType = AttackedEffT::STN, .resultHp = 100});
    RunFor(1);
    EXPECT_EQ(elite.GetCurState(), MonsterState::Stun);
    EXPECT_EQ(Playing(Effect::BuffHalo).size(), 1);
    Strike(elite, {.attackedEffType = AttackedEffT::STF, .resultHp = 100});
    EXPECT_THAT(Playing(Effect::BuffHalo), IsEmpty());
}

// The hero stands at x = 0 and the monster at x = 4, so it is pushed along +X by about 1 unit
// while it turns to look along -X.
TEST_F(Monster, IsKnockedAwayFromItsAttackerAndFacesIt) {
    BaseMonster& monster = AddMonster({4, 0, -20});
    Send::SendMsg_Attacked(monster, *m_Hero, {.forceScalar = 8, .attEffType = AttackedEffT::SLD});
    RunFor(0.6f);
    EXPECT_THAT(monster.Position(), IsNear(Vec3(5, 0, -20), 0.2f));
    EXPECT_THAT(monster.GetNode().Forward(), IsNear(Vec3(-1, 0, 0), 0.01f));
}

// Sends every kind of second death, also after the dying has ended: only the first may raise the
// event and show the 25 gold.
TEST_F(Monster, PaysOnceHoweverOftenItIsKilled) {
    BaseMonster& monster = AddMonster();
    int kills = 0;
    monster.Killed.Subscribe([&kills] { ++kills; });
    monster.SetKillRewards(25, 0);

    Strike(monster, {.resultHp = 0});
    Strike(monster, {.resultHp = 0});
    monster.ForceDead();
    monster.OnDieEnd();
    monster.ForceDead();
    RunFor(1.5f);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(monster.GetNode().IsActive());
    EXPECT_THAT(Numbers(Effect::GoldNumber), ElementsAre(25));

    // The pool returns the same object, whose new life can be paid for again. The subscription
    // outlives the reuse, so the counter goes on to 2.
    ASSERT_EQ(&AddMonster(), &monster);
    monster.ForceDead();
    EXPECT_EQ(kills, 2);
}

// Removal must not depend on the controllers being awake, so the same death is played both ways.
TEST_F(Monster, LeavesWithItsControllerAndEffectsAlsoWhileTheControllersSleep) {
    for (const bool awake : {true, false}) {
        BaseMonster& monster = AddMonster();
        PlayerHelper::SetAwakeMonsters(awake);
        // The ice leaves a frost effect on the body, which must not stay on it when the monster
        // goes back to the pool.
        Strike(monster, {.resultHp = 0, .attType = DmgAttT::IC});
        const std::vector<Node*> frost = Playing(Effect::Frozen);
        ASSERT_EQ(frost.size(), 1);

        monster.GetNode().Call("OnDieEnd");
        Step();
        EXPECT_THAT(ObjectManager::m_Monsters, IsEmpty());
        EXPECT_THAT(CtrlManager::m_MonCtrls, IsEmpty());
        EXPECT_EQ(ObjectManager::FindObject(monster.GetName()), nullptr);
        // The effect's own flag is checked, because a child of an inactive node would count as
        // inactive anyway.
        EXPECT_TRUE(!frost[0]->Parent() && !frost[0]->IsActiveSelf());
    }
}

// The model is still hidden at this point, so dying has to switch it on.
TEST_F(Monster, KilledWhileAppearingItStillShowsItsDeath) {
    BaseMonster& monster = SpawnMonster();
    monster.ForceDead();
    EXPECT_TRUE(monster.IsDead() && monster.GetModel()->IsActive());
}

// The ring begins in the base direction, +Z, and goes on towards +X by 360 / 4 = 90 degrees. The
// summoner is Monster_0, so the new ones are 1 to 4. The message asks for level 1, but the 160 hit
// points are those of the stage's level.
TEST_F(Monster, SummonsARingWithAwakeControllers) {
    BaseMonster& summoner = AddMonster();
    BattleManager::m_StageMobLv = Level;
    Send::SendMsg_CreateMonsters(
        summoner.GetName(), summoner.GetName(),
        {.basePos = {10, 0, 0}, .baseDir = {0, 0, 1}, .radius = 5, .monId = Slinger, .monLv = 1, .monCount = 4});
    const std::array<Vec3, 4> places{{{10, 0, 5}, {15, 0, 0}, {10, 0, -5}, {5, 0, 0}}};
    // An ASSERT, since the loop below reads the list up to index 4.
    ASSERT_EQ(ObjectManager::m_Monsters.size(), 5);
    for (int i = 0; i < 4; ++i) {
        const BaseMonster& summoned = *ObjectManager::m_Monsters[i + 1];
        EXPECT_EQ(summoned.GetName(), fmt::format("Monster_{}", i + 1));
        EXPECT_THAT(summoned.Position(), IsNear(places[i], 0.001f));
        EXPECT_EQ(Hp(summoned), 160);
        EXPECT_TRUE(summoned.IsCtrlAwake());
    }
}

// The two nearer monsters do not count: one is dead, the other is on the hero's team. Of the two
// at distance 3 the one added first wins, and the range includes its limit. With the first skipped
// the second is found; at 2.9 nothing is, which gives -1 and clears the pointer.
TEST_F(Monster, TheNearestEnemyIsTheFirstOfEqualsThatCanBeHit) {
    m_Hero->PlaceAt({});
    AddMonster({0, 0, 1}).ForceDead();
    AddMonster({0, 0, 2}).SetTeamId(m_Hero->GetTeamId());
    BaseMonster &first = AddMonster({3, 0, 0}), &second = AddMonster({-3, 0, 0});

    BaseMonster* found = nullptr;
    EXPECT_EQ(PlayerHelper::GetNearEnemyDistance(*m_Hero, 3, found), 3);
    EXPECT_EQ(found, &first);
    const std::array<Ref<Node>, 1> skipped{&first.GetNode()};
    PlayerHelper::GetNearEnemyDistance(m_Hero->GetTeamId(), m_Hero->GetNode(), 3, found, skipped);
    EXPECT_EQ(found, &second);
    EXPECT_EQ(PlayerHelper::GetNearEnemyDistance(*m_Hero, 2.9f, found), -1);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(PlayerHelper::GetNearEnemyHero(3, first), m_Hero);
}

TEST_F(Monster, WalkingShootingAndBeingHitAllocateNothing) {
    BaseMonster& monster = AddMonster();
    // Copied once outside the fight, so that the string is no part of what is counted.
    const std::string name = monster.GetName();
    const auto fight = [&] {
        for (int round = 0; round < 100; ++round) {
            Send::SendMsg_MoveTo(name, name, monster.Position(), {0, 0, 50});
            Send::SendMsg_CreateBullets(name, name, {0, 0, 1}, {0, 9, 0}, {}, 3, 15);
            Step();
            // Refilled before each hit, so that the monster lives through all the rounds and the
            // second fight does the same work as the first.
            monster.SetStatusBase(HP, 200);
            Send::SendMsg_Attacked(monster, *m_Hero, {.attEffType = AttackedEffT::SLD});
            Step();
        }
    };
    // The first fight grows the pools to what it needs.
    fight();
    EXPECT_EQ(AllocationsOf(fight), 0);
}
