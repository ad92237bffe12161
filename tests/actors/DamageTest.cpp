// Stats, the damage formula, the resolving of a hit, and what debuffs do afterwards.
#include "actors/ArenaTest.h"
#include "actors/rules/BattleCalcHelper.h"
#include "core/defines/EffDefine.h"
#include "core/profile/PlayerDataManager.h"

using namespace Quoril;
using testing::ElementsAre;
using enum BaseStatT;
using enum OptT;

namespace {

// One hero and one idle monster with equal attack and defence, so that a blow in either direction
// starts from the same 40 and each test shows only what it changes.
class Damage : public ArenaTest {
protected:
    using Options = std::vector<std::pair<OptT, float>>;

    void SetUp() override {
        ArenaTest::SetUp();
        m_Hero = &AddHero();
        m_Monster = &AddMonster();
        // Either deals the other a plain 40.
        m_Monster->SetStatusBase(ATT, 100);
        m_Monster->SetStatusBase(DEF, 40);
    }

    // Clears all options first, so nothing is left over from an earlier case; an empty list is a
    // plain reset. Base stats set by hand are not touched.
    static void Give(BaseCharacter& character, const Options& options) {
        for (int option = 0; option < Index(OptT::Max); ++option)
            character.SetStatusOption(static_cast<OptT>(option), 0);
        for (const auto& [option, value] : options)
            character.SetStatusOption(option, value);
    }

    // Only calculates: no message is sent and no hit points change. The results stay in
    // BattleCalcHelper until the next calculation, so read the attribute damage and its kind
    // before rolling again.
    static int Roll(const BaseCharacter& at, const BaseCharacter& tg, const Blow& blow = {}) {
        BattleCalcHelper::CalcDmg(at, tg, blow.damageRate, blow.forceAttType, blow.forceDmgAddRate, blow.attackerType);
        return BattleCalcHelper::GetDMG();
    }

    // The full way of a hit from hero to monster, with its loss of hit points, debuffs and
    // numbers.
    void Hit(const Blow& blow) const { SendObjMsgHelper::SendMsg_Attacked(*m_Monster, *m_Hero, blow); }

    BaseHero* m_Hero;
    BaseMonster* m_Monster;
};

/// A chance that no roll can miss.
constexpr float Sure = 500;

} // namespace

// Rates are added before they are applied: 100 ATT with 20% from the option and 10% from the buff
// gives 130. The second ATT_UP replaces the first, so its 10 counts and not 99. Raising the
// maximum to 1500 leaves the present 1000 hit points alone.
TEST_F(Damage, OptionsAndBuffsRaiseTheStats) {
    Give(*m_Hero, {{ATTR, 20}, {ATTR_PVP, 10}, {MPA, 3}, {HPU, 50}});
    m_Hero->SetStatusBase(MPC, 2);
    m_Hero->AddBuff(BuffType::ATT_UP, 5, 99);
    m_Hero->AddBuff(BuffType::ATT_UP, 1, 10);
    EXPECT_FLOAT_EQ(m_Hero->GetStatusBase(ATT), 130);
    EXPECT_EQ(m_Hero->GetStatusBase(MPC), 5);
    EXPECT_EQ(m_Hero->GetStatusBase(MHP), 1500);
    EXPECT_EQ(m_Hero->GetStatusBase(HP), 1000);
    EXPECT_EQ(m_Hero->GetStatusBase(BaseStatT::MAX), 0);

    RunFor(1.1f);
    // The second buff has run out after its 1 s and the first does not come back, which leaves
    // 120. In the PvP mode below, ATTR_PVP adds its 10%.
    EXPECT_FLOAT_EQ(m_Hero->GetStatusBase(ATT), 120);
    PlayerDataManager::m_GameModeT = GameModeType::PVP_TEAM;
    EXPECT_FLOAT_EQ(m_Hero->GetStatusBase(ATT), 130);
}

TEST_F(Damage, TheFormula) {
    // A case that names no attribute expects no attribute damage and the kind Nm.
    struct Case {
        const char* name;
        Options attacker, target;
        Blow blow;
        int damage, attributeDamage = 0;
        DmgAttT attribute = DmgAttT::Nm;
    };
    const Blow iceBlow{.forceAttType = DmgAttT::IC, .forceDmgAddRate = Sure};
    // Starting from 40, a critical adds 50%, giving 60; a bonus of 75 less a resistance of 25
    // makes that 100%, giving 80. Reductions add up: 25% leaves 30, and 50% against a totem leaves
    // 20. An attribute deals 30% of the damage, so 12; raised by 40 and lowered by 20 it is 50%,
    // so 20. A resisted attribute deals 0 but is still reported, whereas a dodge reports None.
    for (const Case& c : std::vector<Case>{
             {"plain", {}, {}, {}, 40},
             {"motion rate", {}, {}, {.damageRate = 2.5f}, 100},
             {"never below 1", {}, {{DEFR, 900}}, {}, 1},
             {"dodged", {{FDR, Sure}}, {{DOGR, Sure}}, {}, 0, 0, DmgAttT::None},
             {"aim cancels dodge", {{HITR, Sure}}, {{DOGR, Sure}}, {}, 40},
             {"critical", {{CR, Sure}}, {}, {}, 60},
             {"critical with bonus", {{CR, Sure}, {CDR, 75}}, {{CDRR, 25}}, {}, 80},
             {"critical resisted", {{CR, Sure}}, {{CRR, Sure}}, {}, 40},
             {"reduced", {}, {{DRR, 25}, {TT_DRR, 25}}, {}, 30},
             {"reduced against a totem", {}, {{DRR, 25}, {TT_DRR, 25}}, {.attackerType = AttackerT::TotemAttack}, 20},
             {"first own attribute", {{IDR, Sure}, {TDR, Sure}}, {}, {}, 40, 12, DmgAttT::IC},
             {"attribute up and down", {{TDR, Sure}, {TD_UPR, 40}}, {{TD_DOWNR, 20}}, {}, 40, 20, DmgAttT::TD},
             {"forced attribute", {{PDR, Sure}}, {}, iceBlow, 40, 12, DmgAttT::IC},
             {"attribute never below 1", {}, {{ID_DOWNR, 90}}, iceBlow, 40, 1, DmgAttT::IC},
             {"attribute resisted", {}, {{IDRR, Sure}}, iceBlow, 40, 0, DmgAttT::IC},
         }) {
        Give(*m_Hero, c.attacker);
        Give(*m_Monster, c.target);
        EXPECT_EQ(Roll(*m_Hero, *m_Monster, c.blow), c.damage) << c.name;
        EXPECT_EQ(BattleCalcHelper::GetADMG(), c.attributeDamage) << c.name;
        EXPECT_EQ(BattleCalcHelper::GetDmgAttT(), c.attribute) << c.name;
    }
}

// Each level of difference is worth 5% both ways: 12 on 10 deals 40 + 10% = 44 and takes 36. A gap
// of 15 would be 75% but is held at 50%, giving 60 and 20. Against a monster of level 61 the gap
// no longer counts, so both deal 40.
TEST_F(Damage, LevelGapIsCappedAtHalfAndEndsAboveMonsterLevel60) {
    for (auto [hero, monster, dealt, taken] :
         {std::tuple{12, 10, 44, 36}, {25, 10, 60, 20}, {1, 60, 20, 60}, {1, 61, 40, 40}}) {
        m_Hero->SetGrowth(GrowthT::LV, hero);
        m_Monster->SetGrowth(GrowthT::LV, monster);
        EXPECT_EQ(Roll(*m_Hero, *m_Monster), dealt) << hero << " on " << monster;
        EXPECT_EQ(Roll(*m_Monster, *m_Hero), taken) << monster << " on " << hero;
    }
}

TEST_F(Damage, TheUpgradedWeaponCountsForHeroAttacksOnly) {
    // The bonus lies in the profile of the active job, not on the hero. Its 20 points of attack
    // add 10 to the damage, which makes 50.
    PlayerDataManager::GetHeroInfo(PlayerDataManager::m_ActiveJobT)->m_WeaponAdditionalDamage = 20;
    EXPECT_EQ(Roll(*m_Hero, *m_Monster, {.attackerType = AttackerT::HeroSkill}), 50);
    EXPECT_EQ(Roll(*m_Monster, *m_Hero, {.attackerType = AttackerT::MonSkill}), 40);
}

// Fire takes only the plain 40 at once, from 200 to 160, and leaves its 12 to the ticks; ice takes
// 40 + 12 = 52, down to 108. The number shown is 52 for both.
TEST_F(Damage, IceHurtsAtOnceButFireOnlyLater) {
    Hit({.forceAttType = DmgAttT::FR, .forceDmgAddRate = Sure});
    EXPECT_EQ(Hp(*m_Monster), 160);
    Hit({.forceAttType = DmgAttT::IC, .forceDmgAddRate = Sure});
    EXPECT_EQ(Hp(*m_Monster), 108);
    EXPECT_TRUE(m_Monster->HasDebuff(DeBuffT::FR) && m_Monster->HasDebuff(DeBuffT::IC));
    EXPECT_THAT(Numbers(Effect::DamageNumber), ElementsAre(52, 52));
}

// Half of the 40 dealt comes back, from 500 to 520. The second blow deals far more than the
// monster has left, and a killing blow returns nothing.
TEST_F(Damage, LifeIsStolenByEveryHitButTheLast) {
    Give(*m_Hero, {{HPA, 50}});
    m_Hero->SetStatusBase(HP, 500);
    Hit({});
    EXPECT_EQ(Hp(*m_Hero), 520);
    Hit({.damageRate = 100});
    EXPECT_EQ(Hp(*m_Monster), 0);
    EXPECT_EQ(Hp(*m_Hero), 520);
}

// The amount is spread over the duration: 100 over 5 s is 20 a tick, which takes the monster from
// 200 to 100. Ticks are whole numbers, so 7 over 5 s, or 1.4, costs the hero 1 a tick and 5 in
// all.
TEST_F(Damage, FireAndPoisonTickOnceASecond) {
    m_Monster->AddDebuff(DeBuffT::FR, 5, -100);
    m_Hero->AddDebuff(DeBuffT::PS, 5, -7);
    RunFor(5.5f);
    EXPECT_EQ(Hp(*m_Monster), 100);
    EXPECT_EQ(Hp(*m_Hero), 995);
    RunFor(1);
    EXPECT_FALSE(m_Monster->HasDebuff(DeBuffT::FR));
}

// The ticks after 1 s fall into the Sleep state and are lost, not made up for. Only those after 2
// s land, 50 of fire and 10 of poison, and both are shown by the same number effect.
TEST_F(Damage, ATickSparesAnOwnerThatCannotBeHurt) {
    m_Monster->AddDebuff(DeBuffT::FR, 2, -100);
    m_Monster->AddDebuff(DeBuffT::PS, 2, -20);
    m_Monster->ChangeState(BaseMonster::eState::Sleep);
    RunFor(1.5f);
    m_Monster->ChangeState(BaseMonster::eState::Idle);
    RunFor(1);
    EXPECT_THAT(Numbers(Effect::FireNumber), ElementsAre(50, 10));
}

TEST_F(Damage, ATickCanKill) {
    m_Monster->AddDebuff(DeBuffT::FR, 1, -500);
    m_Hero->AddDebuff(DeBuffT::PS, 1, -5000);
    RunFor(1.1f);
    EXPECT_TRUE(m_Monster->IsDead() && m_Hero->IsDead());
}

// The flat 2 comes off first and then the half: (6 - 2) * 0.5 = 2. When the flat part ends, 6 *
// 0.5 = 3 remains, and then the full 6. Three hits give the same values as one, so a new hit
// renews the slow and does not add to it.
TEST_F(Damage, IceSlowsInTwoStepsAndASecondHitLosesNoSpeedForGood) {
    for (const int hits : {1, 3}) {
        for (int hit = 0; hit < hits; ++hit) {
            // The outcome leaves the monster at its full 200, so that it lives through all the
            // hits.
            Strike(*m_Monster, {.resultHp = 200, .attType = DmgAttT::IC});
            RunFor(0.5f);
            EXPECT_EQ(m_Monster->GetStatusBase(MS), 2);
        }
        RunFor(3);
        EXPECT_EQ(m_Monster->GetStatusBase(MS), 3);
        RunFor(3);
        EXPECT_EQ(m_Monster->GetStatusBase(MS), 6);
    }
}

// The monster-up multiplies the stored speed; the ice's flat slow of 2 and its rate of -50% come off it while they
// last.
TEST_F(Damage, IceEndsWithoutUndoingTheMonsterUp) {
    struct Case {
        float speed;
        /// Seconds after the hit; below 0 for before it.
        float monsterUpAt;
        float slowed, halfway, after;
    };
    // The monster-up makes 6 into 9, so the steps are (9 - 2) * 0.5 = 3.5, then 4.5, then 9. In
    // the third case it comes at 4 s, after the first reading, which is therefore still 2. A speed
    // of 2 becomes 3 and gives 0.5, 1.5 and 3.
    for (const auto& [speed, monsterUpAt, slowed, halfway, after] :
         {Case{6, -1, 3.5f, 4.5f, 9}, Case{6, 0.5f, 3.5f, 4.5f, 9}, Case{6, 4, 2, 4.5f, 9},
          Case{2, 0.5f, 0.5f, 1.5f, 3}}) {
        SCOPED_TRACE(testing::Message() << speed << " with the monster-up at " << monsterUpAt);
        // A new monster for each case, since the monster-up changes the stored speed for good.
        BaseMonster& monster = AddMonster();
        monster.SetStatusBase(MS, speed);
        // The clock starts at -1 when the monster-up comes before the hit, and otherwise at 0, the
        // moment of the hit.
        float clock = std::min(monsterUpAt, 0.0f);
        bool up = false;
        // Runs up to the given time and stops on the way to apply the monster-up once. With the
        // monster-up at 0.5, going from 0 to 1 runs half a second, applies it and runs the other
        // half.
        const auto until = [&](float time) {
            if (!up && monsterUpAt <= time) {
                RunFor(monsterUpAt - clock);
                monster.SetMonsterUp();
                clock = monsterUpAt;
                up = true;
            }
            RunFor(time - clock);
            clock = time;
        };
        until(0);
        Strike(monster, {.resultHp = 200, .attType = DmgAttT::IC});
        until(1);
        EXPECT_FLOAT_EQ(monster.GetStatusBase(MS), slowed);
        until(4.5f);
        EXPECT_FLOAT_EQ(monster.GetStatusBase(MS), halfway);
        until(7);
        EXPECT_FLOAT_EQ(monster.GetStatusBase(MS), after);
    }
}
