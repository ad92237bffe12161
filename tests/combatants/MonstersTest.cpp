/*
 * Plays short battles between a warrior hero and spawned monsters and checks what each side
 * suffers. The tests put monsters at chosen places, then either let them act by themselves or
 * drive them through `Send` messages. They watch states, hit points and live nodes, advancing the
 * game with waits that have a time limit. The hero starts with `Plenty` hit points, so any value
 * below it means that something struck him, and equality means that nothing has. `Reset` separates
 * rounds within one test.
 */
#include "combatants/Arena.h"

#include "actors/effects/BaseEff.h"
#include "combatants/bullets/BaseBullet.h"
#include "combatants/monsters/MonsterSkill.h"
#include "combatants/monsters/kinds/Mob02_Warrior.h"
#include "combatants/monsters/kinds/Mob04_Warrior.h"
#include "core/defines/BulletDefine.h"
#include "data/sets/MonsterSets.h"
#include "engine/render/Renderer.h"

namespace Quoril {
namespace {

using State = BaseMonster::eState;
using Send = SendObjMsgHelper;

class Monsters : public Arena {
    void SetUp() override {
        Arena::SetUp();
        Begin(JobType::WARRIOR);
    }
};

// The loop index serves both as the key into the data set and as the kind to spawn, so the keys
// have to run from 0 without gaps.
TEST_F(Monsters, EveryKindHurtsTheHeroReactsAndDies) {
    const auto& kinds = Mob_ref_tblstructDataSet::Instance();
    for (int id = 0; id < kinds.Count(); ++id) {
        SCOPED_TRACE(kinds.GetKey(id)->Name);
        Reset();
        BaseMonster& monster = Spawn(id, {0, 0, 6});
        EXPECT_TRUE(WaitFor([] { return Hp(Hero()) < Plenty; }, 20));

        // Refilled so that the stunning blow cannot kill it; below, a single hit point makes a
        // plain blow deadly.
        Fill(monster, Plenty);
        Send::SendMsg_Attacked(monster, Hero(), {.attEffType = AttackedEffT::STN});
        EXPECT_TRUE(WaitForState(monster, State::Stun, 1));
        EXPECT_TRUE(WaitFor([&] { return monster.GetCurState() != State::Stun; }, 6));

        Fill(monster, 1);
        Send::SendMsg_Attacked(monster, Hero(), {});
        EXPECT_TRUE(monster.IsDead());
        // Death counts at once, but the node stays active a little longer, so this part has to be
        // waited for.
        EXPECT_TRUE(WaitFor([&] { return !monster.GetNode().IsActive(); }, 2));
        // Its bullets, and what they left in the hero.
        Reset();
        // Lets them run out before the next kind comes, whose own damage to the hero is to be
        // measured.
        Wait(5);
    }
}

// Each row gives a kind, whether it is stunned beforehand, and its state right after the blow.
// Stunned skeletons and archers stay stunned, while a stunned boar slides all the same. The troll
// and the storm boss stay idle.
TEST_F(Monsters, LightHitsMoveCommonMonstersButNeitherBossesNorTheStunned) {
    for (const auto& [id, stunned, state] : {std::tuple{Mon::Skeleton, false, State::Slide},
                                             {Mon::Skeleton, true, State::Stun},
                                             {Mon::SkeletonArcher, true, State::Stun},
                                             {Mon::Boar, true, State::Slide},
                                             {Mon::Troll, false, State::Idle},
                                             {Mon::StormBoss, false, State::Idle}}) {
        BaseMonster& monster = Dummy({0, 0, 3}, id);
        if (stunned)
            monster.ChangeState(State::Stun);
        Send::SendMsg_Attacked(monster, Hero(), {.forceScalar = 10, .attEffType = AttackedEffT::SLD});
        // Read without a wait: the message changes the state before it returns, and a later frame
        // could already have moved on.
        EXPECT_EQ(monster.GetCurState(), state) << id;
    }
}

TEST_F(Monsters, ABlowCanBeWalkedOutOfOrInterrupted) {
    const BaseMonster& first = Spawn(Mon::Skeleton, {0, 0, 1.4f});
    // States from `Max` upward belong to the single kinds, as `RushAttack` does for the boar; here
    // reaching one means that the blow has begun.
    ASSERT_TRUE(WaitFor([&] { return first.GetCurState() >= State::Max; }));
    Wait(0.3f);
    // The skeleton stands on the positive z side, so this walks straight away from it. The hero is
    // still unhurt 1 s after the blow began.
    m_Player->TiltStick({0, -1}, 0.7f);
    EXPECT_EQ(Hp(Hero()), Plenty);

    Reset();
    BaseMonster& second = Spawn(Mon::Skeleton, {0, 0, 1.4f});
    ASSERT_TRUE(WaitFor([&] { return second.GetCurState() >= State::Max; }));
    Wait(0.5f);
    // Comes 0.5 s into the blow. The hero stays where he is, so only the interruption can spare
    // him.
    Send::SendMsg_Attacked(second, Hero(), {.attEffType = AttackedEffT::STF});
    Wait(0.4f);
    EXPECT_EQ(Hp(Hero()), Plenty);
}

TEST_F(Monsters, AMonsterGivesUpAHeroWhoLeavesItsSight) {
    const BaseMonster& monster = Spawn(Mon::SkeletonArcher, {0, 0, 10});
    ASSERT_TRUE(WaitForState(monster, State::MoveTo));
    // Takes the hero from 10 to about 41 units away from where the archer spawned.
    Hero().PlaceAt({40, 0, 0});
    EXPECT_TRUE(WaitForState(monster, State::Idle, 0.6f));
}

TEST_F(Monsters, ChargePassesThroughTheHeroAtThreeTimesTheWalkingSpeed) {
    BaseMonster& boar = Spawn(Mon::Boar, {0, 0, 2.3f});
    Send::SendMsg_RushAttack(boar.GetName(), boar.GetName(), boar.Position(), {0, 0, -1}, Hero().Position(), 0.7f);
    ASSERT_TRUE(WaitForState(boar, Mob02_Warrior::eState::RushAttack, 1));
    ASSERT_TRUE(WaitForState(boar, State::Idle, 0.8f));
    // The charge covers 0.7 s * 3 * MS. With an MS of 2, for example, that is 4.2 units, from z
    // 2.3 to -1.9, which lies behind the hero.
    EXPECT_NEAR(boar.Position().z, 2.3f - 0.7f * 3 * boar.GetStatusBase(BaseStatT::MS), 0.5f);
    EXPECT_LT(Hp(Hero()), Plenty);
}

class SlowFrames : public Arena {
    void SetUp() override {
        // Creates the player itself instead of calling `Arena::SetUp`, and must do so before
        // `Begin`.
        m_Player.emplace(m_Options, 25);
        Begin(JobType::WARRIOR);
    }
};

// 0.7 s of charge with a hit every 0.2 s from its first frame on hits 4 times, however the frames fall.
TEST_F(SlowFrames, AChargeHitsAsOftenAsItsTimeAllows) {
    BaseMonster& boar = Spawn(Mon::Boar, {0, 0, 0.8f});
    // The charge takes its speed from MS, so 0 keeps the boar beside the hero for the whole
    // charge.
    boar.SetStatusBase(BaseStatT::MS, 0);
    auto& charge = *boar.GetNode().FindChild("Charge")->Get<RushAttackSkill>();
    // Without force or a special effect, the hits do not shove the hero out of reach before the
    // last one.
    charge.m_ForceScalar = 0;
    charge.m_AttEffT = AttackedEffT::NOR;
    // Has to be a reference, since the counter goes on counting; `before` is a copy, taken as the
    // charge starts.
    const int& hits = CountHits(Hero());
    Send::SendMsg_RushAttack(boar.GetName(), boar.GetName(), boar.Position(), {0, 0, -1}, Hero().Position(), 0.7f);
    ASSERT_TRUE(WaitForState(boar, Mob02_Warrior::eState::RushAttack, 1));
    const int before = hits;
    ASSERT_TRUE(WaitFor([&] { return boar.GetCurState() != Mob02_Warrior::eState::RushAttack; }, 1));
    // Hits fall at 0, 0.2, 0.4 and 0.6 s; the next would be due at 0.8 s, after the end.
    EXPECT_EQ(hits - before, 4);
}

TEST_F(Monsters, StoneHurtsOnlyAfterItsMarkHasGivenWarning) {
    const BaseMonster& boss = Dummy({0, 0, 8}, Mon::Troll);
    Send::SendMsg_CreateBullet(boss.GetName(), boss.GetName(), Engine::Axis::Up, {}, {.bulletId = 1}, 0.1f);
    Wait(0.55f);
    EXPECT_EQ(Hp(Hero()), Plenty);
    Wait(0.3f);
    EXPECT_LT(Hp(Hero()), Plenty);
    EXPECT_THAT(Node::FindAll<BaseBullet>(), testing::IsEmpty());
}

TEST_F(Monsters, AnArrowOfFireOrIceLooksLikeItsElementAlsoFromThePool) {
    const BaseMonster& shooter = Dummy({0, 0, 8}, Mon::Troll);
    using Looks = std::tuple<DmgAttT, bool, bool, bool>;
    // Each round wants another look than the one before, so anything a reused bullet kept from its
    // last flight would show. The last row asks for fire again after a plain arrow.
    for (const auto& [element, arrow, fire, ice] : {Looks{DmgAttT::FR, false, true, false},
                                                    {DmgAttT::IC, false, false, true},
                                                    {DmgAttT::None, true, false, false},
                                                    {DmgAttT::FR, false, true, false}}) {
        Send::SendMsg_CreateBullet(shooter.GetName(), shooter.GetName(), -Engine::Axis::Forward, {0, 0, 8},
                                   {.bulletId = Bullet::EliteArrow, .forceDmgAttType = element});
        // Long enough for the arrow to appear, too short for it to cross the 8 units to the hero.
        Wait(0.05f);
        const std::vector<BaseBullet*> shots = Node::FindAll<BaseBullet>();
        ASSERT_EQ(shots.size(), 1u) << Engine::EnumName(element);
        Node& shot = shots.front()->GetNode();
        EXPECT_EQ(shot.FindChild("Look")->IsActive(), arrow) << Engine::EnumName(element);
        EXPECT_EQ(shot.FindChild("Look_FR")->IsActive(), fire) << Engine::EnumName(element);
        EXPECT_EQ(shot.FindChild("Look_IC")->IsActive(), ice) << Engine::EnumName(element);
        // It strikes the hero, and goes back to its pool for the next round.
        ASSERT_TRUE(WaitFor([] { return Node::FindAll<BaseBullet>().empty(); }, 3));
    }
}

TEST_F(Monsters, ABossTintsItsStonesInItsOwnColoursButLeavesTheWarningRed) {
    const BaseMonster& boss = Dummy({0, 0, 8}, Mon::Troll);
    // With a white tint, the stone and the mark could not be told apart below.
    ASSERT_NE(boss.GetEffTint(), Color::White()) << "the troll has colours of its own";
    for (int round = 0; round < 2; ++round) {
        Send::SendMsg_CreateBullet(boss.GetName(), boss.GetName(), Engine::Axis::Up, {}, {.bulletId = 1}, 0.1f);
        Wait(0.2f);
        const std::vector<BaseEff*> effects = Node::FindAll<BaseEff>();
        // Other effects may be live as well; the warning is known by its `Countdown` child.
        const auto mark = std::ranges::find_if(
            effects, [](const BaseEff* eff) { return eff->GetNode().FindChild("Countdown") != nullptr; });
        ASSERT_NE(mark, effects.end());
        EXPECT_EQ((*mark)->GetNode().FindChild("Stone")->Get<Engine::Renderer>()->Tint(), boss.GetEffTint());
        EXPECT_EQ((*mark)->GetNode().FindChild("Mark")->Get<Engine::Renderer>()->Tint(), Color::White());
        // Lets this warning end, so that the second round cannot find it again.
        Wait(2);
    }
}

TEST_F(Monsters, SandStormChasesTheHeroAndFistsFallInAZigzag) {
    BaseMonster& boss = Spawn(Mon::StormBoss, {0, 0, 7});
    Send::SendMsg_SandStorm(boss.GetName(), boss.GetName(), boss.Position(), {}, Mob04_Warrior::Storm);
    ASSERT_TRUE(WaitForState(boss, State::Idle, 4.5f));
    EXPECT_LT(Hp(Hero()), Plenty);

    Send::SendMsg_DropBulletAtttack(boss.GetName(), boss.GetName(), {5, 0, 0}, {5, 0, 9}, Mob04_Warrior::Punch);
    ASSERT_TRUE(WaitFor([] { return Node::FindFirst<BaseBullet>() != nullptr; }, 2));
    std::vector<Vec3> points;
    // All fists are read at the moment the first one shows. `Flat` drops their height, since only
    // the place on the ground matters.
    for (const BaseBullet* fist : Node::FindAll<BaseBullet>())
        points.push_back(Engine::Flat(fist->Position()));
    // The fists advance along the line from z 0 to 9 in steps of 1 and alternate 0.8 to either
    // side of x = 5. Further fists are allowed.
    for (const Vec3& expected : {Vec3(5.8f, 0, 2), {4.2f, 0, 3}, {5.8f, 0, 4}})
        EXPECT_THAT(points, testing::Contains(IsNear(expected, 0.2f)));
}

TEST_F(Monsters, SpawnerTopsUpTheFieldButNeverBeyondItsMaximum) {
    Hero().PlaceAt({40, 0, 0});
    Spawn(Mon::Spawner, {});
    // The spawner itself is the first entry, so a second one is its first offspring, 5 units from
    // the origin where the spawner stands. The count below leaves the spawner out for the same
    // reason.
    ASSERT_TRUE(WaitFor([] { return ObjectManager::m_Monsters.size() > 1; }, 2));
    EXPECT_NEAR(Engine::Length(ObjectManager::m_Monsters[1]->Position()), 5, 0.01f);
    Wait(60);
    EXPECT_THAT(ObjectManager::m_Monsters.size() - 1, testing::AllOf(testing::Ge(2), testing::Le(4)));
}

} // namespace
} // namespace Quoril
