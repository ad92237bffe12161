/*
 * Tests how a hero answers messages: moving, attacking, being hit, rushing, dying, healing and
 * shooting, and how skills and equipment change its stats. Most tests send a message, look at the
 * state or stat at once, and then let the game run to see how long the effect lasts. Several steps
 * that end an animation are called by hand.
 */
#include "actors/ArenaTest.h"
#include "actors/controllers/BaseCtrl.h"
#include "actors/items/BaseItem.h"
#include "actors/pools/ObjectManager.h"
#include "combatants/bullets/BaseBullet.h"
#include "core/defines/EffDefine.h"
#include "engine/animation/Animator.h"

using namespace Quoril;
using testing::ElementsAre;
using enum BaseStatT;

namespace {

using HeroState = BaseHero::eState;
using Send = SendObjMsgHelper;

// Starts with the player's Warrior at the origin. Its name is kept because messages take sender
// and target by name.
class Hero : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        m_Hero = &AddHero();
        m_Name = m_Hero->GetName();
    }

    BaseHero* m_Hero;
    std::string m_Name;
};

} // namespace

TEST_F(Hero, TheStickSetsTheSpeedInTheFrameOfThePush) {
    // With its controller asleep, nothing but the messages moves the hero.
    m_Hero->GetCtrl()->SetAwake(false);
    Send::SendMsg_Move(m_Name, m_Name, {0.5f, 0, 0}, {});
    // No step has run yet, so the message itself sets the velocity. A full push is 5, so half a
    // push is 2.5.
    EXPECT_EQ(m_Hero->GetVelocity(), Vec3(2.5f, 0, 0));
    RunFor(1);
    EXPECT_THAT(m_Hero->Position(), IsNear(Vec3(2.5f, 0, 0), 0.2f));

    // The move starts from the place in the message, not from where the hero stands: 4 units at
    // speed 5 take 0.8 s, while the way from (2.5, 0, 0) would take about 0.94 s and miss the
    // tolerance.
    Send::SendMsg_MoveTo(m_Name, m_Name, {}, {0, 0, 4});
    EXPECT_NEAR(TimeInState(*m_Hero), 0.8f, 0.1f);
    EXPECT_THAT(m_Hero->Position(), IsNear(Vec3(0, 0, 4), 0.15f));
}

TEST_F(Hero, AnAttackOutOfARunIsAsFastAsAnyOther) {
    Send::SendMsg_Move(m_Name, m_Name, {1, 0, 0}, {});
    // Sent in the same step as the run, so a playback speed left over from running would show
    // here.
    Send::SendMsg_Attack(m_Name, m_Name, {1, 0, 0}, {}, 0);
    EXPECT_EQ(m_Hero->GetAnimator()->Speed(), 1.6f);
    m_Hero->GetNode().Call("OnAttackMoveStart");
    EXPECT_EQ(m_Hero->GetVelocity(), Vec3(3, 0, 0));
    m_Hero->GetNode().Call("OnAttackEnd");
    EXPECT_EQ(m_Hero->GetCurState(), HeroState::Idle);
}

// An asked time of 0 gives the reaction its own length, while the slide lasts the 1 s that was
// asked for. Each measurement ends in the state that follows, from which the next reaction starts.
TEST_F(Hero, ReactionsLastTheirTime) {
    using enum AttackedEffT;
    for (auto [reaction, asked, state, seconds] : {std::tuple{STF, 0.0f, HeroState::Stiff, 0.2f},
                                                   {SLD, 1.0f, HeroState::Slide, 1.0f},
                                                   {CR_STF, 0.0f, HeroState::CriticalStiff, 0.2f},
                                                   {STN, 2.0f, HeroState::StunSlide, 0.3f}}) {
        Strike(*m_Hero, {.attackedEffType = reaction, .resultHp = 900, .attackedEffTime = asked});
        EXPECT_EQ(m_Hero->GetCurState(), state);
        EXPECT_NEAR(TimeInState(*m_Hero), seconds, 0.03f) << state;
    }
    // The stun slide has just passed into the state after it, and this measures that one, which
    // must last 6 s.
    EXPECT_NEAR(TimeInState(*m_Hero), 6, 0.03f);

    Strike(*m_Hero, {.attackedEffType = DWN, .resultHp = 900});
    RunFor(3);
    EXPECT_EQ(m_Hero->GetCurState(), HeroState::Down);
    // A hero that is down cannot be knocked down again; the reaction is turned into a plain hit.
    EXPECT_EQ(m_Hero->ResearchAttEffType(DWN), NOR);
}

TEST_F(Hero, NoHitLandsDuringARush) {
    // Behind the hero, so that the rush does not run into it.
    BaseMonster& monster = AddMonster({0, 0, -9});
    Send::SendMsg_Rush(m_Name, m_Name, {0, 0, 2}, {});
    EXPECT_EQ(m_Hero->GetVelocity(), Vec3(0, 0, 40));
    Send::SendMsg_Attacked(*m_Hero, monster, {});
    EXPECT_EQ(Hp(*m_Hero), 1000);
    EXPECT_NEAR(TimeInState(*m_Hero), 0.5f, 0.03f);
}

// The model is hidden for the rush and must come back when the rush runs out, when another state
// cuts it short, and when the hero is enabled anew. The rush lasts 0.5 s, so 0.6 s covers the
// first.
TEST_F(Hero, TheWizardReappearsHoweverTheRushEnds) {
    BaseHero& wizard = AddHero(JobType::WIZARD, {9, 0, 0});
    const std::vector<std::function<void()>> endings{
        [&] { RunFor(0.6f); },
        [&] { wizard.ChangeState(HeroState::Win); },
        [&] { wizard.Enable({}); },
    };
    for (const auto& end : endings) {
        Send::SendMsg_Rush(wizard.GetName(), wizard.GetName(), {1, 0, 0}, wizard.Position());
        EXPECT_FALSE(wizard.GetModel()->IsActive());
        end();
        EXPECT_TRUE(wizard.GetModel()->IsActive());
    }
}

// One hit point is alive and 0.4 is dead. The accumulated rate is the damage over the maximum, 250
// / 1000 = 0.25. A critical hit shows its number through another effect, so each list holds one
// value.
TEST_F(Hero, DiesBelowOnePointAndAnswersOnlyARebirth) {
    Strike(*m_Hero, {.dmg = 250, .resultHp = 1});
    EXPECT_FALSE(m_Hero->IsDead());
    EXPECT_EQ(m_Hero->GetAccumAttackedRate(), 0.25f);
    Strike(*m_Hero, {.dmg = 1, .resultHp = 0.4f, .isCR = true});
    EXPECT_THAT(Numbers(Effect::DamageNumber), ElementsAre(250));
    EXPECT_THAT(Numbers(Effect::CriticalNumber), ElementsAre(1));

    Send::SendMsg_Idle(m_Name, m_Name, {}, {});
    Send::SendMsg_Move(m_Name, m_Name, {1, 0, 0}, {});
    // This would fill the hit points of a living hero; on a dead one it must change nothing.
    Send::SendMsg_Buff(m_Name, m_Name, BuffType::HPPORTION, 0, 100);
    RunFor(3);
    EXPECT_TRUE(m_Hero->IsDead());
    EXPECT_LT(Hp(*m_Hero), 1);

    Send::SendMsg_Rebirth(m_Name, m_Name, {}, {});
    // Ends the getting up by hand. From here the hero cannot be hit for 3 s, which the runs of 2.9
    // and 0.2 s bracket.
    m_Hero->OnWakeEnd();
    EXPECT_EQ(Hp(*m_Hero), 1000);
    RunFor(2.9f);
    EXPECT_FALSE(m_Hero->IsPossibleAttacked());
    RunFor(0.2f);
    EXPECT_TRUE(m_Hero->IsPossibleAttacked());
}

// HEAL is a share of the maximum and the potions are flat: from 100, a HEAL of 10 adds 10% of 1000
// and gives 200, while HPPORTION 10 gives 110. A HEAL of 95 would reach 1050, and MPPORTION 150
// would reach 250, so both stop at the maximum.
TEST_F(Hero, HealingStopsAtTheMaximum) {
    for (auto [buff, value, stat, expected] : {std::tuple{BuffType::HEAL, 10, HP, 200},
                                               {BuffType::HEAL, 95, HP, 1000},
                                               {BuffType::HPPORTION, 10, HP, 110},
                                               {BuffType::MPPORTION, 150, MP, 200}}) {
        m_Hero->SetStatusBase(stat, 100);
        Send::SendMsg_Buff(m_Name, m_Name, buff, 0, value);
        EXPECT_FLOAT_EQ(m_Hero->GetStatusBase(stat), expected) << Engine::EnumName(buff);
    }
}

// Both have the same rate of 10 a second, so after 2 s only the ownership explains 20 against 0.
TEST_F(Hero, OnlyThePlayersHeroRegainsMana) {
    BaseHero& ally = AddHero(JobType::ARCHER, {9, 0, 0});
    for (BaseHero* hero : {m_Hero, &ally}) {
        hero->SetStatusBase(MP, 0);
        hero->SetStatusBase(MPC, 10);
    }
    RunFor(2);
    EXPECT_NEAR(m_Hero->GetStatusBase(MP), 20, 0.5f);
    EXPECT_EQ(ally.GetStatusBase(MP), 0);
}

// The level table has no columns of the assassin's own here, so stats above 0 show that it reads
// some that are filled. It lies dead for 2 s and then goes to Sleep.
TEST_F(Hero, TheFriendAssassinHasTheStatsOfItsLevelAndLeavesAfterDying) {
    BaseHero& assassin = AddHero(JobType::ASSASSIN, {9, 0, 0});
    for (const BaseStatT stat : {HP, MHP, MMP, ATT, DEF})
        EXPECT_GT(assassin.GetStatusBase(stat), 0) << Engine::EnumName(stat);
    Strike(assassin, {.resultHp = 0});
    EXPECT_NEAR(TimeInState(assassin), 2, 0.03f);
    EXPECT_EQ(assassin.GetCurState(), HeroState::Sleep);
}

// The active entry alone adds 5%. Passive level 2 adds 20%, and the result is 120 and not 125,
// because the two do not add up. Setting a level of 0 removes the skill, so its lookup gives null.
TEST_F(Hero, OfTwoSkillsWithOneOptionThePassiveCounts) {
    m_Hero->SetSkillInfo(ActiveEntry, 1);
    EXPECT_EQ(m_Hero->GetSkillInfo(SkillID::Shock_Wave)->skillTreeId, ActiveEntry);
    EXPECT_FLOAT_EQ(m_Hero->GetStatusBase(ATT), 105);
    m_Hero->SetSkillInfo(PassiveEntry, 2);
    EXPECT_FLOAT_EQ(m_Hero->GetStatusBase(ATT), 120);

    m_Hero->SetSkillInfo(PassiveEntry, 0);
    m_Hero->SetSkillInfo(ActiveEntry, 0);
    EXPECT_EQ(m_Hero->GetSkillInfo(SkillID::Shock_Wave), nullptr);
    EXPECT_EQ(m_Hero->GetStatusBase(ATT), 100);
}

// What stays the same is the gap to the maximum: 800 of 1000 becomes 900 of 1100, and 800 again
// when the amulet is taken off.
TEST_F(Hero, EquipmentKeepsTheMissingHitPoints) {
    BaseItem amulet;
    amulet.m_Type = ItemType::Parts;
    amulet.AddOption(Index(OptT::HPU), 10);
    m_Hero->SetStatusBase(HP, 800);

    // The amulet is no costume, so equipping it as one must change nothing.
    m_Hero->EquipParts(ItemType::Costume, ChEquipT::NK, &amulet);
    EXPECT_EQ(m_Hero->GetStatusBase(MHP), 1000);
    m_Hero->EquipParts(ItemType::Parts, ChEquipT::NK, &amulet);
    EXPECT_FLOAT_EQ(m_Hero->GetStatusBase(MHP), 1100);
    EXPECT_FLOAT_EQ(Hp(*m_Hero), 900);
    m_Hero->UnEquipParts(ChEquipT::NK);
    EXPECT_FLOAT_EQ(Hp(*m_Hero), 800);
}

// The numbers run on over separate messages: the single bullet is 0, the pair 1 and 2. The single
// one carries no forced attribute although its shot names fire; the pair keeps it.
TEST_F(Hero, BulletsAreNumberedAndLeaveTheRegistryWithTheirFlight) {
    const MsgFields::Shot fire{.forceDmgAttType = DmgAttT::FR};
    Send::SendMsg_CreateBullet(m_Name, m_Name, {0, 0, 1}, {}, fire);
    Send::SendMsg_CreateBullets(m_Name, m_Name, {0, 0, 1}, {}, fire, 2, 10);
    for (auto [number, attribute] : {std::pair{0, DmgAttT::None}, {1, DmgAttT::FR}, {2, DmgAttT::FR}}) {
        const Node* bullet = ObjectManager::FindObject(fmt::format("{}_Bullet_{}", m_Name, number));
        ASSERT_TRUE(bullet);
        EXPECT_TRUE(bullet->Get<BaseBullet>()->IsCtrlAwake());
        EXPECT_EQ(bullet->Get<BaseBullet>()->GetBlow().forceAttType, attribute);
    }
    RunFor(1);
    // The flight of half a second is over, and both the bullet and its controller must be gone
    // from the registry.
    EXPECT_EQ(ObjectManager::FindObject(m_Name + "_Bullet_0"), nullptr);
    EXPECT_EQ(ObjectManager::FindObject(m_Name + "_Bullet_0_Ctrl"), nullptr);
}
