/*
 * Follows a battle to its end: defeat and rebirth, the result screen with its rewards, and the
 * quick-time finish of a boss. The tests drive a real battle through HudTest's helpers and compare
 * the widgets with BattleManager and PlayerDataManager. Many steps depend on the one before, such
 * as an advertisement that must be collected before its reward is given, so waits stand between
 * action and check. The quick-time tests share a fixture that brings the boss to the point where
 * the prompt appears.
 */
#include "combatants/monsters/kinds/Mob03_Warrior.h"
#include "core/util/Numbers.h"
#include "engine/base/Time.h"
#include "engine/text/Localization.h"
#include "hud/HudTest.h"
#include "hud/UIHelper.h"
#include "hud/ending/GameResultView.h"
#include "hud/ending/RewardFrame.h"
#include "hud/qte/QTEButton.h"
#include "hud/qte/QTEUI.h"

namespace Quoril {
namespace {

using Ending = HudTest;

TEST_F(Ending, ABattleOffersOneRebirth) {
    Start();
    KillHero();
    Play().Tap("Rebirth");
    Play().Tap("HouseAd/Frame/Collect");
    ASSERT_TRUE(Play().WaitFor([] { return Hero().GetCurState() == BaseHero::eState::Idle; }, 5));
    EXPECT_EQ(FillAt("Status/Health/Fill"), 1);
    EXPECT_EQ(BattleManager::m_RebirthCount, 1);
    EXPECT_TRUE(Play().CanTap("AttackButton"));

    // The one rebirth is used up, so this death must lead to defeat without offering another.
    KillHero();
    Play().Expect("Defeat");
    Play().Wait(1);
    EXPECT_FALSE(Play().CanTap("Rebirth"));
    Play().Tap("Town");
    EXPECT_TRUE(Play().WaitFor([] { return !PlayerHelper::GetGameScene(); }, 2));
}

TEST_F(Ending, ANoticeGoesWhileAPopUpStopsTheGame) {
    Start();
    const Node& notice = *UIManager::GetCommonUI(UIManager::CommonUI::GameStateNoticeT);
    // The pause, and a full-screen advertisement; each with how it opens and how it closes.
    const std::pair<std::function<void()>, std::function<void()>> popUps[] = {
        {[&] { Play().PressKey(Engine::Key::Escape); }, [&] { Play().PressKey(Engine::Key::Escape); }},
        {[&] {
             // Kills the hero, so this entry must come after the pause, which needs a battle still
             // going on.
             KillHero();
             Play().Tap("Rebirth");
         },
         [&] { Play().Tap("HouseAd/Frame/Close"); }},
    };
    for (const auto& [open, close] : popUps) {
        // It would never close by itself, so its going can only be the pop-up's doing.
        UIHelper::GameStateNotice(UIHelper::NoticeT::Top, "Lasting", GameStateNoticeUI::Forever);
        Play().Wait(0.5f);
        ASSERT_TRUE(notice.IsActive());
        open();
        ASSERT_EQ(Engine::Time::Scale(), 0);
        // Game time stands still here, so the notice must go without waiting for scaled time to
        // pass.
        Play().Step();
        EXPECT_FALSE(notice.IsActive());
        close();
    }

    // The town's first tip opens as soon as the town is there.
    PlayerHelper::ForceGiveup();
    Play().WaitForScene(Keys::LobbyScene);
    Play().Expect("A word of advice");
    Play().Wait(1);
    EXPECT_FALSE(Sees("Returning to town"));
    Play().Tap("Tip/Popup/Close");
    // The notice must not come back once the tip that displaced it is closed.
    Play().Wait(5);
    EXPECT_FALSE(Sees("Returning to town"));
}

TEST_F(Ending, TheResultShowsTheBattleAndDoublesItsGoldOnce) {
    Start();
    Call("Pack");
    Call("Boss");
    Call("Stone");
    KillAll();
    // Fills the battle up to 67.5 seconds: at a play time of 4 it waits 63.5. The half second
    // keeps a few frames more or less from changing the 01:07 shown.
    Play().Wait(67 - BattleManager::GetPlayTime() + 0.5f);
    PlayerHelper::StageClear();
    Play().Expect("01:07");
    Play().Wait(2);
    EXPECT_EQ(TextAt("Rank/Letter"), Engine::EnumName(BattleManager::GetRank()));
    for (int star = 1; star <= 3; ++star)
        EXPECT_EQ(At(fmt::format("Place{}/Star", star)).IsActive(),
                  star <= PlayerDataManager::GetStarsCount(BattleManager::GetRank()));

    // Both are read before the doubling. With 500 won and 2000 held, the player must end with 2500
    // while the frame shows 1000.
    const int won = static_cast<int>(BattleManager::GetGoldInBattleApplyAddPercent()),
              held = PlayerDataManager::GetGold();
    ASSERT_GT(won, 0);
    Play().Tap("Double");
    Play().Tap("HouseAd/Frame/Collect");
    Play().Expect("x" + Grouped(won));
    EXPECT_EQ(PlayerDataManager::GetGold(), held + won);
    EXPECT_EQ(TextAt("GoldFrame/Count"), Grouped(2 * won));
    // One frame for each piece of loot and one more.
    EXPECT_EQ(Node::FindAll<RewardFrame>().size(), BattleManager::GetSessionLootList().size() + 1);
    EXPECT_FALSE(Play().CanTap("Double"));
}

TEST_F(Ending, CountsAreGroupedAsThePlayersLanguageWritesThemOnEveryScreen) {
    // Level 17 takes 1150 experience, and the first kill brings a thousand.
    Start(0, 16);
    ASSERT_TRUE(Engine::Localization::SetLanguage("ru"));
    BattleManager::ApplyRewardByKill(1234, 1000);
    Call("Pack").front()->ForceDead();
    Play().Wait(1);
    // One to three digits, then at least one group of three after a narrow no-break space. 1234
    // must appear with the space after the 1; an ungrouped 1234 or a bare 950 does not match.
    const std::string grouped = "[0-9]{1,3}(\u202f[0-9]{3})+";
    EXPECT_THAT(TextAt("Status/Experience/Value"), testing::MatchesRegex(grouped + "/1\u202f150"));
    EXPECT_THAT(TextAt("Gold/Value"), testing::MatchesRegex(grouped));

    PlayerHelper::StageClear();
    ASSERT_TRUE(Play().WaitFor(IsAtResult, 5));
    Play().Wait(2);
    // The search starts at the result view because At takes the first node of a name, and other
    // panels have a Frame too.
    const Node& result = Node::FindFirst<GameResultView>()->GetNode();
    EXPECT_THAT(result.FindChild("Frame/Experience/Value")->Get<Engine::Text>()->GetText(),
                testing::MatchesRegex(grouped + "/" + grouped));
    EXPECT_THAT(TextAt("GoldFrame/Count"), testing::MatchesRegex(grouped));

    Play().Tap("Ways/Town");
    Play().WaitForScene(Keys::LobbyScene);
    const int gold = PlayerDataManager::GetGold();
    // The text below is built with a single separator, which holds only under a million. The
    // remainder is padded to three digits, so 12045 gives 12 and 045.
    ASSERT_LT(gold, 1'000'000);
    Play().Expect(fmt::format("{}\u202f{:03}", gold / 1000, gold % 1000));
}

class QuickTimeScreen : public HudTest {
protected:
    // Uses Fire and not Call, so the boss is not told to stand still. The prompt must be absent at
    // 61% of his health and present at 59%, which puts the limit between them. The reference
    // returned is valid as long as the boss's node is.
    BaseMonster& Begin() {
        Start();
        Fire("Stone");
        BaseMonster& boss = *Living().back();
        Play().Wait(3);
        SetHpShare(boss, 0.61f);
        Play().Step();
        EXPECT_FALSE(Play().CanTap("QTE/Start"));
        SetHpShare(boss, 0.59f);
        Play().Tap("QTE/Start");
        return boss;
    }

    // Taps the first targets of a wave by their numbers, then waits until none is left. With a
    // count below the wave's size the rest stay untouched and have to run out, hence the longer
    // second wait.
    void TapTargets(int count) {
        ASSERT_TRUE(Play().WaitFor([] { return Node::FindFirst<QTEButton>(); }, 5));
        EXPECT_FALSE(HasControls());
        for (int k = 0; k < count; ++k)
            Play().Tap(fmt::format("QTE/{}", k));
        ASSERT_TRUE(Play().WaitFor([] { return !Node::FindFirst<QTEButton>(); }, 6));
    }

    // True only if all three controls can be tapped, so a false result means that at least one is
    // withheld.
    static bool HasControls() {
        return std::ranges::all_of(std::array{"AnalogJoystick", "Skill1", "AttackButton"}, Playtest::Player::CanTap);
    }
};

TEST_F(QuickTimeScreen, ThreeFullWavesFinishTheBoss) {
    BaseMonster& boss = Begin();
    for (const int targets : {3, 4, 5})
        TapTargets(targets);
    EXPECT_TRUE(Play().WaitFor([&boss] { return boss.IsKilled() && HasControls(); }, 12));
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(QuickTimeScreen, AMissedTargetEndsItAndGivesTheControlsBack) {
    BaseMonster& boss = Begin();
    TapTargets(3);
    // The second wave has four targets, so three taps leave the last one missed.
    TapTargets(3);
    EXPECT_TRUE(Play().WaitFor(HasControls, 5));
    EXPECT_FALSE(boss.IsKilled());
    // A static flag outlives the boss, so it must be cleared for the next battle.
    EXPECT_FALSE(Mob03_Warrior::isClick);
    EXPECT_FALSE(Play().CanTap("QTE/Start"));
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(QuickTimeScreen, ABossThatFallsInTheOpeningGivesTheControlsBack) {
    Begin().ForceDead();
    EXPECT_TRUE(Play().WaitFor(HasControls, 2));
}

TEST_F(QuickTimeScreen, OtherJobsAreNotOfferedIt) {
    Playtest::StartBattle(Play(), JobType::ARCHER, 0);
    // Far below the 60% or so at which the prompt appears for Begin, so only the job can be what
    // keeps it away.
    SetHpShare(*Call("Stone").back(), 0.1f);
    Play().Wait(0.1f);
    EXPECT_FALSE(At("QTE/Start").IsActive());
}

} // namespace

} // namespace Quoril
