/*
 * Plays the boss's quick-time sequence from the key press to its end, won by tapping each wave of
 * buttons or lost by letting one pass. `Win` and `Lose` both go through `Start`, which sets up a
 * new battle, and both end by checking that the hero can be steered again. The test alternates
 * them on one fixture, so that anything left over from one round would spoil the next.
 */
#include "combatants/Arena.h"

#include "combatants/monsters/kinds/Mob03_Warrior.h"
#include "hud/qte/QTEButton.h"
#include "hud/qte/QTEUI.h"
#include "scenes/BattleManager.h"

namespace Quoril {
namespace {

using HeroState = BaseHero::eState;

class QuickTimeDuel : public Arena {
protected:
    /// A new battle in which the player has just started the sequence on the weakened boss.
    BaseMonster& Start() {
        Begin(JobType::WARRIOR);
        Hero().PlaceAt({7, 0, -18});
        BaseMonster& boss = Spawn(Mon::StoneBoss, {9, 0, -16}, MonGrade::BOSS);
        m_Minion = &Dummy({3, 0, -12});
        Fill(boss, 2000);
        // Has to follow `Fill`, which would otherwise undo it: the boss is left with 1200 of 2000.
        boss.SetStatusBase(BaseStatT::HP, 1200);
        // The fixture lives through several battles in one test, so the count starts anew in each.
        m_Kills = 0;
        boss.Killed.Subscribe(&boss, [this](BaseMonster&) { ++m_Kills; });
        Wait(0.1f);
        m_Player->PressKey(Engine::Key::Space);
        EXPECT_TRUE(WaitForState(boss, Mob03_Warrior::eState::Qte, 2));
        return boss;
    }

    // Waits for exactly this many buttons before tapping. A failed `ASSERT` leaves only this
    // helper, not the test that called it.
    void TapWave(int targets) {
        ASSERT_TRUE(WaitFor([&] { return std::ssize(Node::FindAll<QTEButton>()) == targets; }));
        Wait(1);
        for (int i = 0; i < targets; ++i)
            m_Player->Tap(fmt::format("QTE/{}", i));
    }

    void ExpectControlsBack() {
        ASSERT_TRUE(WaitForState(Hero(), HeroState::Idle, 3));
        EXPECT_EQ(Engine::Time::Scale(), 1);
        EXPECT_EQ(QTEUI::QTEindex, 1);
        EXPECT_EQ(Hero().GetModel()->LocalPosition(), Vec3(0));
        EXPECT_THAT(Node::FindAll<QTEButton>(), testing::IsEmpty());
        const float before = Hero().Position().z;
        m_Player->TiltStick({0, -1}, 0.3f);
        EXPECT_LT(Hero().Position().z, before - 1);
    }

    void Win() {
        BaseMonster& boss = Start();
        EXPECT_TRUE(m_Minion->IsKilled());
        // The first two waves take 266 and 267 off the 1200; the last takes the remaining 667.
        for (const auto& [targets, state, hp] :
             {std::tuple{3, HeroState::QteB, 934}, {4, HeroState::QteC, 667}, {5, HeroState::QteD, 0}}) {
            TapWave(targets);
            ASSERT_TRUE(WaitForState(Hero(), state));
            EXPECT_EQ(Hp(boss), hp);
        }
        // Read before the boss's node goes inactive, so that the gain can be seen afterwards.
        const auto exp = BattleManager::GetAcumExp();
        ASSERT_TRUE(WaitFor([&] { return !boss.GetNode().IsActive(); }));
        EXPECT_EQ(m_Kills, 1);
        EXPECT_GT(BattleManager::GetAcumExp(), exp);
        EXPECT_THAT(Hero().Position(), IsNear(Vec3(15, 0, -20), 0.1f));
        ExpectControlsBack();
    }

    void Lose(bool passFirstWave) {
        BaseMonster& boss = Start();
        if (passFirstWave)
            TapWave(3);
        ASSERT_TRUE(WaitForState(Hero(), HeroState::Down, 20));
        EXPECT_EQ(Hp(Hero()), 30);
        // A missed wave costs the boss nothing; only a wave passed earlier shows.
        EXPECT_EQ(Hp(boss), passFirstWave ? 934 : 1200);
        EXPECT_EQ(m_Kills, 0);
        EXPECT_TRUE(boss.IsPossibleAttacked());
        // Keeps the boss from disturbing the hero while his controls are tried.
        boss.GetCtrl()->SetAwake(false);
        ExpectControlsBack();
    }

    Ref<BaseMonster> m_Minion;
    int m_Kills = 0;
};

// A loss without a single tap right after a win shows that the win has left no passed wave behind.
TEST_F(QuickTimeDuel, IsWonByTapsAndLostByMissingThemAgainAndAgain) {
    Win();
    Lose(false);
    Win();
    Lose(true);
}

} // namespace
} // namespace Quoril
