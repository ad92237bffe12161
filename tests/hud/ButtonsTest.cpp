/*
 * Plays the battle screen's controls by touch and by key and checks what the hero, the mana and
 * the widgets do in answer. Each test calls Start before it touches a widget, acts through Play()
 * or the UIManager statics, then lets frames run before it reads the outcome. UIManager, Time and
 * Input hold state shared by the whole game, so a test that blocks buttons or pauses also undoes
 * it.
 */
#include "core/defines/SkillDefine.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "hud/HudTest.h"
#include "hud/UIHelper.h"
#include "hud/UIManager.h"
#include "hud/buttons/AttackButton.h"
#include "hud/buttons/SkillButton.h"
#include "lobby/skills/SkillUpgrader.h"

namespace Quoril {
namespace {

using Engine::Key;
using Buttons = HudTest;

// Looks the skill up by the id of the button in the first slot and dereferences the result
// unchecked, so a battle must already have filled that slot.
const SkillDefine::BaseActiveSkillInfo& FirstSkill() {
    return *SkillDefine::FindActiveSkillInfo(UIManager::m_SkillBtnScript[0]->GetEnumID(), 1);
}

TEST_F(Buttons, OnlyFilledSlotsUnlockAndALevelOpensTheNextEvenWhileHidden) {
    Start(0, 2);
    EXPECT_TRUE(Play().CanTap("Skill2"));
    EXPECT_FALSE(Play().CanTap("Skill3"));
    // The slot is still locked, so its key must pass without an error in the log.
    Play().PressKey(Key::Digit3);
    EXPECT_EQ(Log::ErrorCount(), 0);

    UIHelper::SetActiveControlPad(false);
    EXPECT_FALSE(Play().CanTap("Skill1") || Play().CanTap("AttackButton") || Play().CanTap("AnalogJoystick"));
    // The level is gained while the pad is hidden, and the slot it opens must show once the pad is
    // back and a frame has run.
    ReachLevel(3);
    UIHelper::SetActiveControlPad(true);
    Play().Step();
    EXPECT_TRUE(Play().CanTap("Skill3"));
    EXPECT_TRUE(Play().CanTap("Skill3/Flier/Add"));
}

TEST_F(Buttons, ASkillCostsExactlyItsManaAndIsRefusedBelowThat) {
    Start();
    Hero().SetStatusBase(BaseStatT::MP, FirstSkill().mpCost - 1);
    EXPECT_FALSE(UIManager::m_SkillBtnScript[0]->IsPossibleTrigger());
    UIManager::m_SkillBtnScript[0]->OnPressBtn();
    Play().Expect("Not enough mana");

    Hero().SetStatusBase(BaseStatT::MP, FirstSkill().mpCost);
    UIManager::m_SkillBtnScript[0]->OnPressBtn();
    // Read before any frame runs, so no mana can have come back and the cost must match to the
    // point.
    EXPECT_EQ(Mana(), 0);
    EXPECT_TRUE(Play().WaitFor([] { return Hero().IsSkillState(); }, 0.1f));
}

TEST_F(Buttons, AReloadingSkillIgnoresTouchAndKeyAndReloadsWhileHidden) {
    Start();
    Play().Tap("Skill1");
    ASSERT_TRUE(Hero().IsSkillState() || Play().WaitFor([] { return Hero().IsSkillState(); }, 0.1f));
    ASSERT_TRUE(Play().WaitFor([] { return !Hero().IsSkillState(); }, 4));
    // Read once the skill is over and paid for. Mana may grow meanwhile, so the check below only
    // forbids a drop.
    const float mana = Mana();
    Play().Tap("Skill1");
    Play().PressKey(Key::Digit1);
    EXPECT_GE(Mana(), mana);
    EXPECT_TRUE(At("Skill1/Seconds").IsActive());

    UIHelper::SetActiveControlPad(false);
    // The whole cool-down passes with the pad hidden, so it must not depend on the button being
    // shown.
    Play().Wait(FirstSkill().coolTime);
    UIHelper::SetActiveControlPad(true);
    Play().Step();
    EXPECT_FALSE(At("Skill1/Reload").IsActive());
    const float rested = Mana();
    Play().PressKey(Key::Digit1);
    EXPECT_LT(Mana(), rested);
}

TEST_F(Buttons, NothingIsPressedWhileBlockedOrPaused) {
    Start();
    const float mana = Mana();
    UIManager::m_bBtnBlock = true;
    Play().Tap("Skill1");
    UIManager::m_bBtnBlock = false;

    // An odd scale tells a resume that restores the earlier speed from one that merely sets 1.
    Engine::Time::SetScale(0.2f);
    Play().PressKey(Key::Escape);
    EXPECT_EQ(Engine::Time::Scale(), 0);
    Play().PressKey(Key::Digit1);
    EXPECT_EQ(Mana(), mana);
    Play().PressKey(Key::Escape);
    EXPECT_EQ(Engine::Time::Scale(), 0.2f);
    EXPECT_FALSE(At("Pause/Panel").IsActive());
}

TEST_F(Buttons, TheRushShowsItsCoolDownAndSaysWhyItWaits) {
    Start();
    Play().PressKey(Key::K);
    Play().Wait(1);
    EXPECT_EQ(TextAt("Rush/Seconds"), "5");
    Play().Tap("Rush");
    Play().Expect("The dash is not ready yet");
    // At least six seconds after the dash, the refused tap in between must not have started the
    // count anew.
    Play().Wait(5);
    EXPECT_FALSE(At("Rush/Reload").IsActive());
}

TEST_F(Buttons, KeysHoldTheAttackAndLightTheStickOnTheirOwnSide) {
    Start();
    for (auto [key, quarter] :
         {std::pair{Key::W, "UpLeft"}, {Key::A, "LowLeft"}, {Key::S, "LowRight"}, {Key::D, "UpRight"}}) {
        // KeyDown without KeyUp keeps the key held through the wait, which is when the quarter
        // must be lit.
        Engine::Input::KeyDown(key);
        Play().Wait(0.05f);
        EXPECT_TRUE(At(quarter).IsActive()) << quarter;
        Engine::Input::KeyUp(key);
        Play().Wait(0.05f);
        EXPECT_FALSE(At(quarter).IsActive()) << quarter;
    }
    Engine::Input::KeyDown(Key::J);
    Play().Step();
    EXPECT_TRUE(AttackButton::IsHeld());
    // J is never released and no frame follows, so hiding the pad must itself let go of the
    // attack.
    UIHelper::SetActiveControlPad(false);
    EXPECT_FALSE(AttackButton::IsHeld());
}

TEST_F(Buttons, AutoPlayTogglesAndTheFriendComesOnceAMinute) {
    Start();
    Play().Tap("AutoPlay/Off");
    EXPECT_TRUE(UIManager::IsActiveAutoPlay());
    Play().Tap("AutoPlay/On");
    EXPECT_FALSE(UIManager::IsActiveAutoPlay());
    EXPECT_TRUE(Play().WaitFor([] { return At("AutoPlay/Off").IsActive(); }, 0.1f));

    Play().Tap("Friend");
    Play().Wait(15);
    Play().Tap("Friend");
    EXPECT_EQ(ObjectManager::m_Heros.size(), 2u);
    // The second tap calls nobody and leaves the cool-down alone: after 15 of 60 seconds 1 - 15/60
    // = 0.75 is left, and 0.01 allows 0.6 seconds for the frames of the taps.
    EXPECT_NEAR(FillAt("Friend/Reload"), 0.75f, 0.01f);
    EXPECT_TRUE(At("PlayerNames/Hero2").IsActive());
}

TEST_F(Buttons, AnUpgradeTryIsSpentOnOneSkill) {
    Start(0, 2);
    ReachLevel(3);
    const int skill = At("Skill2").Get<SkillButton>()->GetSkillId();
    Play().Tap("Skill2/Flier/Add");
    EXPECT_EQ(SkillUpgrader::GetUpgradeCount(skill), 1);
    EXPECT_TRUE(At("Skill2/Pips/Pip1").IsActive());
    EXPECT_FALSE(At("Skill2/Pips/Pip2").IsActive());
    // Spending the try on one skill withdraws the offer from the other at once, while the used
    // button has a second to go.
    EXPECT_FALSE(At("Skill1/Flier").IsActive());
    Play().Wait(1);
    EXPECT_FALSE(At("Skill2/Flier").IsActive());

    ReachLevel(6);
    Play().Tap("Skill2/Flier/Add");
    EXPECT_EQ(SkillUpgrader::GetUpgradeCount(skill), 2);
}

} // namespace

} // namespace Quoril
