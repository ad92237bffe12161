/*
 * Plays the heroes of the shipped game against monsters placed by hand, and checks their attacks,
 * skills, rushes and autoplay. Every test calls Begin, directly or through EachJob, which leaves
 * the hero at the origin facing +z. Input comes from simulated keys, the stick or calls to the
 * controller, and takes effect as the player steps or waits. Hits are read through references from
 * CountHits that go on counting, so a copy holds only the count at that moment.
 */
#include "combatants/Arena.h"

#include "combatants/bullets/ChainEff.h"
#include "combatants/heroes/FadeIn.h"
#include "combatants/heroes/HeroAICtrl.h"
#include "combatants/heroes/archer/Archer.h"
#include "combatants/heroes/warrior/Warrior.h"
#include "combatants/heroes/wizard/Wizard.h"
#include "core/defines/GeneralDefine.h"
#include "core/defines/HeroDefine.h"
#include "engine/physics/RigidBody.h"

namespace Quoril {
namespace {

using enum SkillID;
using State = BaseHero::eState;
using Heroes = Arena;

// One row per job, with the four skills that EverySkill... goes through.
struct JobSkills {
    JobType job;
    std::array<SkillID, 4> skills;

    // Lets a failing test name the job instead of printing the row's bytes.
    friend void PrintTo(const JobSkills& row, std::ostream* out) { *out << Engine::EnumName(row.job); }
};

class EachJob : public Arena, public testing::WithParamInterface<JobSkills> {
    void SetUp() override {
        // Creates the player that Begin needs, so it must come first.
        Arena::SetUp();
        Begin(GetParam().job);
    }
};

INSTANTIATE_TEST_SUITE_P(
    Heroes, EachJob,
    testing::Values(JobSkills{JobType::WARRIOR, {SkillDefine::PowerSlashId, Shock_Wave, Fatal_Circle, Shadow_Dance}},
                    JobSkills{JobType::ARCHER, {Multi_Shot, Exit_Shot, Arrow_Shower, Leopard_Tech}},
                    JobSkills{JobType::WIZARD, {Spirit_Bomb, Ice_Wall, Meteorites_Rain, Thunder_Bolt}}));

TEST_P(EachJob, EverySkillDamagesTheMonsterAheadShieldsTheHeroAndEnds) {
    for (const SkillID skill : GetParam().skills) {
        SCOPED_TRACE(Index(skill));
        // Clears away the monsters of the previous skill and refills the hero, so that each skill
        // is judged alone.
        Reset();
        BaseMonster& near = Dummy({0, 0, 2});
        const BaseMonster& far = Dummy({12, 0, 0});
        CtrlOf(Hero()).OnUseActiveSkill(skill);
        // The blow lands in the same frame as the skill's start, so the hero must be shielded from
        // the very beginning.
        SendObjMsgHelper::SendMsg_Attacked(Hero(), near, {.attEffType = AttackedEffT::DWN});
        EXPECT_EQ(Hp(Hero()), Plenty);
        EXPECT_FALSE(Hero().IsPossibleSkill());
        EXPECT_TRUE(WaitForState(Hero(), State::Idle, 4));
        // Gives whatever is still under way after the hero is idle time to land before the hit
        // points are read.
        Wait(2.5f);
        EXPECT_LT(Hp(near), Plenty);
        EXPECT_EQ(Hp(far), Plenty);
        // A skill that slows time must have set it back.
        EXPECT_EQ(Engine::Time::Scale(), 1);
    }
}

TEST_P(EachJob, AttackStartsInTheFrameOfThePressAndEveryStepOfTheComboLands) {
    // A boss, since it stays where it is.
    const int& hits = CountHits(Dummy({0, 0, 1.8f}, Mon::Troll));
    HoldAttack(true);
    m_Player->Step();
    EXPECT_EQ(Hero().GetCurState(), State::Attack);

    // The table holds the last index of each combo, so the count is one more. With a last index of
    // 2, the key is held after hits 1 and 2 and let go after hit 3.
    const int steps = HeroDefine::m_AttackIdxMaxs[Index(GetParam().job)] + 1;
    for (int step = 1; step <= steps; ++step) {
        // The hero passes through Idle between two steps of the combo, with the hit of the step
        // already counted.
        ASSERT_TRUE(WaitForState(Hero(), State::Idle, 1));
        EXPECT_EQ(hits, step);
        HoldAttack(step < steps);
        m_Player->Step();
    }
    EXPECT_EQ(Hero().GetCurState(), State::Idle);
}

TEST_P(EachJob, RushCancelsAnAttackCarriesTheHeroAndLeavesItVisible) {
    HoldAttack(true);
    Wait(0.05f);
    HoldAttack(false);
    CtrlOf(Hero()).OnUseRush();
    m_Player->Step();
    EXPECT_EQ(Hero().GetCurState(), State::Rush);
    // One step after the rush began, the full cooldown must still be showing.
    EXPECT_EQ(CtrlOf(Hero()).GetCurRushCoolTime(), GeneralDefine::m_RushCoolTime);
    ASSERT_TRUE(WaitForState(Hero(), State::Idle, 1));
    // The hero faces +z, so the rush carries him about 5 that way.
    EXPECT_NEAR(Hero().Position().z, 5, 1);
    EXPECT_TRUE(Hero().GetModel()->IsActive());
}

TEST_P(EachJob, AutoPlayWalksUpToAMonsterAndKillsIt) {
    // Spawned rather than made a Dummy, so it moves, fights back and can be killed.
    const BaseMonster& monster = Spawn(Mon::Skeleton, {5, 0, 5});
    Hero().SetAutoPlay(true);
    EXPECT_TRUE(WaitFor([&] { return monster.IsKilled(); }));
    EXPECT_TRUE(WaitForState(Hero(), State::Idle));
}

TEST_P(EachJob, HeroGetsUpAfterBeingKnockedDown) {
    // The monster stands in front at z = 1, so the blow throws the hero backwards, to about z =
    // -2. The state changes at once, before a step is played.
    SendObjMsgHelper::SendMsg_Attacked(Hero(), Dummy({0, 0, 1}), {.forceScalar = 16, .attEffType = AttackedEffT::DWN});
    EXPECT_EQ(Hero().GetCurState(), State::Down);
    ASSERT_TRUE(WaitForState(Hero(), State::Idle, 2));
    EXPECT_NEAR(Hero().Position().z, -2, 0.4f);
}

TEST_F(Heroes, WarriorDashesAtAFarEnemyAndHitsIt) {
    Begin(JobType::WARRIOR);
    // The monster stands to the side, so the hero must turn to it as well as close the distance.
    // The key is down for one step only, which keeps a second attack from adding a hit.
    for (const float distance : {2.2f, 3.3f, 4.4f}) {
        Reset();
        const int& hits = CountHits(Dummy({distance, 0, 0}));
        HoldAttack(true);
        m_Player->Step();
        HoldAttack(false);
        EXPECT_EQ(Hero().GetCurState(), Warrior::eState::DashAttack);
        ASSERT_TRUE(WaitForState(Hero(), State::Idle, 1));
        EXPECT_EQ(hits, 1) << distance;
    }
}

TEST_F(Heroes, WarriorsPhasedSkillsHitOncePerPhase) {
    Begin(JobType::WARRIOR);
    // A Troll stays in place, so no phase misses because an earlier one pushed it away.
    for (const auto& [skill, phases] : {std::pair{SkillDefine::PowerSlashId, 2}, {Shadow_Dance, 6}}) {
        Reset();
        const int& hits = CountHits(Dummy({0, 0, 2}, Mon::Troll));
        CtrlOf(Hero()).OnUseActiveSkill(skill);
        ASSERT_TRUE(WaitForState(Hero(), State::Idle));
        EXPECT_EQ(hits, phases);
    }
}

TEST_F(Heroes, WhirlWindTicksAndEndsAfterItsTime) {
    constexpr int WhirlWindTreeId = 10401;
    Begin(JobType::WARRIOR);
    Hero().SetSkillInfo(WhirlWindTreeId, 1);
    const int& hits = CountHits(Dummy({0, 0, -4}));
    CtrlOf(Hero()).OnUseActiveSkill(Whirl_Wind);
    // Ticks come every 0.3 s, so the ninth falls at 2.7. The whirl is then still going, and must
    // stop at 3 without a tenth.
    Wait(2.9f);
    EXPECT_EQ(Hero().GetCurState(), Warrior::eState::WhirlWind);
    EXPECT_EQ(hits, 9);
    EXPECT_TRUE(WaitForState(Hero(), State::Idle, 0.2f));
}

TEST_F(Heroes, OnlyAStrongMonsterInterruptsAnAttack) {
    Begin(JobType::WARRIOR);
    BaseMonster& monster = Dummy({8, 0, 0});
    HoldAttack(true);
    m_Player->Step();
    // The normal monster goes first, since the elite's blow ends the attack that both are tested
    // against.
    for (const auto& [grade, state] : {std::pair{MonGrade::NORMAL, State::Attack}, {MonGrade::ELITE, State::Stiff}}) {
        monster.SetGrade(grade);
        SendObjMsgHelper::SendMsg_Attacked(Hero(), monster, {.attEffType = AttackedEffT::STF});
        EXPECT_EQ(Hero().GetCurState(), state);
    }
}

TEST_F(Heroes, WarriorUnderAutoPlayStopsWhenTheStickIsLetGo) {
    Begin(JobType::WARRIOR);
    Hero().SetAutoPlay(true);
    m_Player->TiltStick({1, 0}, 0.5f);
    EXPECT_GT(Hero().Position().x, 2);
    // Letting go must stop him at once, although autoplay is still on.
    EXPECT_TRUE(WaitForState(Hero(), State::Idle, 0.1f));
}

TEST_F(Heroes, AfterimagesComeWithARushAndFade) {
    Begin(JobType::WARRIOR);
    // The second round shows that an afterimage can come again after it has faded.
    for (int rush = 0; rush < 2; ++rush) {
        CtrlOf(Hero()).OnUseRush();
        Wait(0.2f);
        EXPECT_EQ(Node::FindAll<FadeIn>().size(), 1);
        Wait(1);
        EXPECT_THAT(Node::FindAll<FadeIn>(), testing::IsEmpty());
    }
}

TEST_F(Heroes, ArchersKnockBackBrakesAgainAfterExitShot) {
    Begin(JobType::ARCHER);
    const auto& body = *Hero().GetNode().Get<Engine::RigidBody>();
    // Taken before the skill, which must hand the same drag back; otherwise every later push would
    // carry him differently.
    const float drag = body.Drag();
    CtrlOf(Hero()).OnUseActiveSkill(Exit_Shot);
    ASSERT_TRUE(WaitForState(Hero(), State::Idle));
    EXPECT_LT(Hero().Position().z, -2);
    EXPECT_EQ(body.Drag(), drag);
}

TEST_F(Heroes, ArrowShowerFollowsTheStickAndIsLeftByARush) {
    Begin(JobType::ARCHER);
    CtrlOf(Hero()).OnUseActiveSkill(Arrow_Shower);
    const int& hits = CountHits(Dummy({4, 0, 0}, Mon::Troll));
    Wait(0.5f);
    // The shower starts away from the monster at x = 4, and reaches it only once the stick has
    // moved it there.
    EXPECT_EQ(hits, 0);
    m_Player->TiltStick({1, 0}, 1);
    EXPECT_NEAR(hits, 5, 1);
    CtrlOf(Hero()).OnUseRush();
    EXPECT_TRUE(WaitForState(Hero(), State::Rush, 0.05f));
    // A copy, since hits goes on counting.
    const int hitsUntilRush = hits;
    Wait(1);
    EXPECT_EQ(hits, hitsUntilRush);
}

// A skill that strikes at intervals, and how often it must strike in full.
struct PulsingSkill {
    JobType job;
    SkillID skill;
    /// Where a monster stands that every pulse reaches.
    Vec3 target;
    /// The pulses that begin before the skill's time is up.
    int pulses;

    friend void PrintTo(const PulsingSkill& row, std::ostream* out) { *out << Engine::EnumName(row.skill); }
};

// Has no SetUp of its own, so the test itself must call Begin.
class Pulses : public Arena, public testing::WithParamInterface<PulsingSkill> {};

INSTANTIATE_TEST_SUITE_P(Heroes, Pulses,
                         testing::Values(PulsingSkill{JobType::ARCHER, Arrow_Shower, {0, 0, 3}, 13},
                                         PulsingSkill{JobType::WARRIOR, Whirl_Wind, {0, 0, -3}, 9}));

// 2.6 s of shower with a pulse every 0.1 s opens the area 13 times; 3 s of whirl with a tick every 0.3 s hits 9 times.
TEST_P(Pulses, StopWithTheSkillsTime) {
    constexpr int WhirlWindTreeId = 10401;
    Begin(GetParam().job);
    Hero().SetSkillInfo(WhirlWindTreeId, 1);
    const int& hits = CountHits(Dummy(GetParam().target, Mon::Troll));
    CtrlOf(Hero()).OnUseActiveSkill(GetParam().skill);
    ASSERT_TRUE(WaitForState(Hero(), State::Idle, 7));
    // Long enough for a pulse too many to show.
    Wait(0.5f);
    EXPECT_EQ(hits, GetParam().pulses);
}

TEST_F(Heroes, ArrowPiercesAsManyAsItsTemplateSays) {
    Begin(JobType::ARCHER);
    // Holds pointers, so that the matcher reads the counts after the arrow has flown and not the
    // zeros from before.
    const std::array row{&CountHits(Dummy({0, 0, 2})), &CountHits(Dummy({0, 0, 4})), &CountHits(Dummy({0, 0, 6}))};
    // Pressed and released before a step is played, which must still count as one shot.
    HoldAttack(true);
    HoldAttack(false);
    Wait(1);
    EXPECT_THAT(row, testing::ElementsAre(testing::Pointee(1), testing::Pointee(1), testing::Pointee(0)));
}

TEST_F(Heroes, WizardsBoltChainsToTheNearestMonstersInRange) {
    Begin(JobType::WIZARD);
    std::vector<const int*> hits;
    // From the first monster the others are about 1.58, 1.87 and 2 away. The bolt makes two
    // chains, so the one straight behind it, the farthest, is spared.
    for (const Vec3& position : {Vec3(0, 0, 3), {1.5f, 0, 3.5f}, {-1.8f, 0, 3.5f}, {0, 0, 5}})
        hits.push_back(&CountHits(Dummy(position)));
    HoldAttack(true);
    HoldAttack(false);
    // The chains are counted just as the first hit lands, because they are gone 0.6 s later.
    ASSERT_TRUE(WaitFor([&] { return *hits[0] > 0; }, 1));
    EXPECT_EQ(Node::FindAll<ChainEff>().size(), 2);
    Wait(0.6f);
    EXPECT_THAT(
        hits, testing::ElementsAre(testing::Pointee(1), testing::Pointee(1), testing::Pointee(1), testing::Pointee(0)));
    EXPECT_THAT(Node::FindAll<ChainEff>(), testing::IsEmpty());
}

TEST_F(Heroes, WizardKeepsOneSetOfDropPointsHoweverOftenHeIsEnabled) {
    Begin(JobType::WIZARD);
    auto& wizard = dynamic_cast<Wizard&>(Hero());
    const std::size_t points = wizard.AimDropPositions(nullptr).size();
    wizard.Enable({});
    // Without this, a wizard with no points at all would pass.
    EXPECT_GT(points, 0);
    EXPECT_EQ(wizard.AimDropPositions(nullptr).size(), points);
}

TEST_F(Heroes, FriendsThreeSkillsDealDamageWithoutASkillTree) {
    Begin(JobType::WARRIOR);
    BaseHero& assassin = *PlayerHelper::SpawnFriendHero();
    // The friend arrives with a rush, which must be over before the test gives its own orders.
    ASSERT_TRUE(WaitForState(assassin, State::Rush) && WaitForState(assassin, State::Idle));
    // Otherwise the friend would pick skills and targets itself.
    assassin.SetAutoPlay(false);
    for (const SkillID skill : {Rotation_Attack, Jump_Breaker, Blink_Stab}) {
        Reset();
        // Reset only puts the player's hero back, so the friend is placed again for each skill.
        assassin.PlaceAt({6, 0, 0});
        const int& hits = CountHits(Dummy({6, 0, 1.8f}));
        CtrlOf(assassin).OnUseActiveSkill(skill);
        EXPECT_TRUE(assassin.IsSkillState(skill));
        ASSERT_TRUE(WaitForState(assassin, State::Idle, 2));
        EXPECT_EQ(hits, 1) << Index(skill);
    }
}

TEST_F(Heroes, FriendFightsFollowsAndLeavesBeforeItsButtonIsReadyAgain) {
    Begin(JobType::ARCHER);
    const BaseHero& assassin = *PlayerHelper::SpawnFriendHero();
    const int& hits = CountHits(Dummy({1.5f, 0, 3}, Mon::Troll));
    // The friend is left on autoplay here, and must choose the three skills in this order, each
    // within 10 s.
    for (const SkillID skill : {Rotation_Attack, Jump_Breaker, Blink_Stab})
        EXPECT_TRUE(WaitFor([&] { return assassin.IsSkillState(skill); })) << Index(skill);
    EXPECT_GT(hits, 3);

    // Removes the Troll, so that nothing keeps the friend from following the hero.
    Reset();
    Hero().PlaceAt({-15, 0, 0});
    EXPECT_TRUE(WaitFor([&] { return Engine::Distance(assassin.Position(), Hero().Position()) < 3; }));
    // Counted from here and not from the friend's arrival.
    EXPECT_TRUE(WaitFor([&] { return !assassin.GetNode().IsActive(); }, GeneralDefine::m_FriendHeroSpawnTimeMax - 15));
    EXPECT_EQ(PlayerHelper::GetMyHeroAiCtrl()->GetChildAiCtrl(), nullptr);
}

} // namespace
} // namespace Quoril
