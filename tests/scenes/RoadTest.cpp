/*
 * Starts the game as a player would, on preferences and content that each test prepares, and
 * checks which scenes open, what the save holds and what the screen shows. What the game reads
 * while it starts has to be in place first: StoreSave writes a save and ends that run, so that the
 * next Play() begins from it. The first fixture serves tests of the start, of damaged or missing
 * saves and of the way into a stage. The second builds on it and walks one long tour through the
 * game's views while the disk is full, once for each pair of screen size and language, measuring
 * what the notice lies over.
 */
#include "core/GameGlobal.h"
#include "core/components/UITargetFollower.h"
#include "core/defines/HeroDefine.h"
#include "data/FileManager.h"
#include "engine/base/Screen.h"
#include "engine/content/TextFile.h"
#include "engine/platform/Window.h"
#include "engine/runtime/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Control.h"
#include "hud/UIManager.h"
#include "hud/common/UnsavedNotice.h"
#include "hud/counters/GameComboView.h"
#include "hud/older/UIFollowTarget.h"
#include "scenes/BattleTest.h"
#include "scenes/ResetScene.h"
#include "support/FullDisk.h"
#include "support/LoopbackServer.h"

namespace Quoril {
namespace {

using Engine::Localization;
using Engine::Scenes;
using testing::ElementsAre;

class Road : public BattleTest {
protected:
    /// The scenes that open from now until `last` has.
    std::vector<std::string> ScenesUpTo(std::string_view last) {
        // The subscription has to stand before the wait begins, since a scene that opened earlier
        // would be missing from the list.
        Playtest::Player& player = Play();
        std::vector<std::string> opened;
        Engine::Object listener;
        // The handler writes into a local list by reference, so it is good only while this call
        // runs. The listener is declared after the list and is therefore destroyed before it.
        Scenes::Loaded().Subscribe(&listener, [&opened](std::string_view name) { opened.emplace_back(name); });
        player.WaitForScene(last);
        return opened;
    }

    // Leaves a save behind as an earlier run of the game would. No runtime is left afterwards, so
    // whatever the test does to files before its next Play() happens while the game is closed.
    // Calling it twice gives two runs in a row, each with a save of its own.
    void StoreSave(std::string_view text) {
        Restart();
        Engine::Preferences::SetString(ServerData::_saveKey, text);
        // A frame has to pass between setting the text and ending the run, so that the write is
        // handed over.
        Step();
        m_Runtime.reset();
    }
};

TEST_F(Road, ANewPlayerChoosesAHero) {
    EXPECT_THAT(ScenesUpTo(Keys::Rolechoice),
                ElementsAre(Keys::InitScene, "ResetScene", Keys::PatchScene, Keys::Rolechoice));
    // The whole way to the hero selection may take from 3.9 to 4.5 seconds on the player's clock.
    EXPECT_NEAR(Play().Seconds(), 4.2, 0.3);
    EXPECT_EQ(Engine::Application::FrameRate(), 60);
    EXPECT_EQ(Engine::Application::SleepTimeout(), Engine::Application::NeverSleep);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Road, TablesThatLackARowTheGameNeedsStopItAtTheStart) {
    Restart();
    // The table is read through a running game, and the changed copy is written once that run has
    // ended, so that the next start is the first to meet it.
    std::string tuning = Engine::Resources::Require<Engine::TextFile>("Data/Global_ref")->text;
    m_Runtime.reset();
    // The text sought is 8 characters long, quotes included, and so is its replacement. Were the
    // row gone from the table, find would return npos and replace would throw, so the test cannot
    // pass on an unchanged table.
    tuning.replace(tuning.find(R"(ID="MRT")"), 8, R"(ID="MRX")");
    WriteContent("Data/Global_ref.xml", tuning);
    // The message has to name both the table and the row, so that whoever edited the content can
    // find the mistake.
    EXPECT_THAT(FailureOf([this] { Play().WaitForScene(Keys::Rolechoice); }),
                testing::AllOf(testing::HasSubstr("cannot start"), testing::HasSubstr("Data/Global_ref, row MRT")));
}

TEST_F(Road, AReturningPlayerGoesToTheTown) {
    StoreSave(SavesQB{.ActiveJob = JobType::WIZARD, .BoughtJobs = {{JobType::WIZARD, true}}}.ToJson());
    Play().WaitForScene(Keys::LobbyScene);
    EXPECT_EQ(GameGlobal::HeroName, "WIZARD");
}

TEST_F(Road, AnActiveJobWithoutARecordGivesWayToABoughtOne) {
    // The active job has no entry among the bought ones, and the archer is the one job that has.
    // The name that the scenes use and the job in the player's data must both change over to it.
    StoreSave(SavesQB{.ActiveJob = JobType::ASSASSIN, .BoughtJobs = {{JobType::ARCHER, true}}}.ToJson());
    Play().WaitForScene(Keys::LobbyScene);
    EXPECT_EQ(GameGlobal::HeroName, "ARCHER");
    EXPECT_EQ(PlayerDataManager::GetActiveJobT(), JobType::ARCHER);
}

TEST_F(Road, ASlotThatNamesNoItemLeavesTheSaveAtTheStart) {
    // Each slot is an item's index and a count. No item has index 99, so that slot is dropped,
    // while three of item 2 stay.
    const std::vector<SlotStateSave> slots{{99, 1}, {2, 3}};
    StoreSave(SavesQB{.SavedInventorySlots = slots, .BoughtJobs = {{JobType::WARRIOR, true}}}.ToJson());
    Play().WaitForScene(Keys::LobbyScene);
    // The save is read back from the preferences and not from the game's memory: the cleaned slots
    // must have been stored during the start, without the player doing anything.
    const std::optional<SavesQB> stored = SavesQB::FromJson(Engine::Preferences::GetString(ServerData::_saveKey));
    EXPECT_EQ(stored->SavedInventorySlots, std::vector<SlotStateSave>{slots.back()});
}

TEST_F(Road, ADamagedSaveIsReported) {
    // The object is not closed, so the text is no valid JSON and nothing of it can be taken over,
    // not even the gold. The player begins at the hero selection like a new one, but is told why.
    StoreSave("{ \"Gold\": 12");
    const Log::Capture log;
    Play().WaitForScene(Keys::Rolechoice);
    Play().Wait(1);
    EXPECT_TRUE(Play().Sees(Localization::Translate("save.damaged.new")));
    // The title of the tip that the hero selection opens with lies wholly behind the box or wholly clear of it, so
    // that no strip of it shows beside the box's own.
    const auto bounds = [](std::string_view path) { return Engine::Rect::Of(*Node::Find(path)).ScreenBounds(); };
    const Engine::Box2 box = bounds("PF_PopUpSmallOkUI/Window/Frame"), tip = bounds("Tip/Popup/Ribbon");
    // The tip's bounds are drawn in by one unit on each side, so that edges that merely touch do
    // not count as overlapping: a tip from 100 to 300 is tested as 101 to 299 and may end where a
    // box begins at 300. The box's own title is measured apart from its frame, since it need not
    // lie within it.
    const Engine::Box2 title = bounds("PF_PopUpSmallOkUI/Window/Frame/Ribbon"), inner{tip.min + 1.0f, tip.max - 1.0f};
    // Empty bounds would overlap nothing, and the check below would then pass without a tip on the
    // screen.
    EXPECT_FALSE(tip.IsEmpty());
    // A rectangle lies within another when both its lowest and its highest corner do, so two
    // points decide the first case. The second case asks that the tip meets neither the frame nor
    // the title.
    EXPECT_TRUE((box.Contains(tip.min) && box.Contains(tip.max)) ||
                (inner.Intersection(box).IsEmpty() && inner.Intersection(title).IsEmpty()));
}

TEST_F(Road, AMissingSaveIsPlayedFromItsBackupAndReported) {
    // The second save pushes the first into the backup: the save then holds 6 gold and the backup
    // 5, which tells the two apart below.
    for (const int gold : {5, 6})
        StoreSave(SavesQB{.Gold = gold, .BoughtJobs = {{JobType::WARRIOR, true}}}.ToJson());
    // The last StoreSave has ended its run, so the file goes while the game is closed and the next
    // start finds the backup alone.
    std::filesystem::remove(m_Options.dataDirectory / "preferences.json");
    const Log::Capture log;
    Play().WaitForScene(Keys::LobbyScene);
    Play().Wait(1);
    EXPECT_TRUE(Play().Sees(Localization::Translate("save.missing.restored")));
    EXPECT_EQ(PlayerDataManager::GetGold(), 5);
    // Until the player has read it, every start shows it again.
    EXPECT_TRUE(Engine::Preferences::Has("SavesData.notice"));
    Play().Tap("PF_PopUpSmallOkUI/Window/Frame/Body/Ways/Ok");
    Play().Wait(0.5f);
    EXPECT_FALSE(Play().Sees(Localization::Translate("save.missing.restored")));
    EXPECT_FALSE(Engine::Preferences::Has("SavesData.notice"));
}

TEST_F(Road, WhileNothingCanBeSavedANoticeSaysSoInTownAndInBattle) {
    StoreSave(SavesQB{.Gold = 375, .BoughtJobs = {{JobType::WARRIOR, true}}}.ToJson());
    const Log::Capture log;
    const auto shown = [] { return Playtest::Player::Sees(Localization::Translate("save.unsaved.full")); };
    // Both rounds belong to one run of the game. The second goes from the town into a battle, so
    // its first check also proves that the notice of the first round has not come back.
    for (const bool inBattle : {false, true}) {
        if (inBattle)
            Start(1);
        else
            Play().WaitForScene(Keys::LobbyScene);
        Play().Wait(0.5f);
        EXPECT_FALSE(shown()) << inBattle;
        // Held in an optional so that the disk can be freed in the middle of the round. Should an
        // assertion throw or the round end early, the destructor frees it all the same.
        std::optional<FullDisk> full(std::in_place);
        // A full disk is noticed when something is written, so the save has to change first.
        PlayerDataManager::AddGold(-10);
        Play().Step();
        // The writer works on a clock of its own.
        EXPECT_TRUE(Eventually(Engine::Preferences::IsFailing)) << inBattle;
        // The failure came to light between two frames; the notice needs one more to take it up.
        Play().Step();
        EXPECT_TRUE(shown()) << inBattle;
        Play().Wait(3);
        EXPECT_TRUE(shown()) << "it stays; in battle: " << inBattle;
        full.reset();
        // Nothing in the save is changed after the disk has room again, so the failure has to end
        // without the player's help.
        EXPECT_TRUE(Eventually([] { return !Engine::Preferences::IsFailing(); })) << inBattle;
        Play().Step();
        EXPECT_FALSE(shown()) << inBattle;
    }
}

/// A view with the notice of a disk that is full, on a screen of the size given, in the language given.
class UnsavedNoticeView : public Road, public testing::WithParamInterface<std::tuple<glm::ivec2, std::string_view>> {
public:
    // Gives names such as 1280x720_en. GoogleTest takes only letters, digits and underscores here,
    // and the names within a suite must differ.
    static std::string Name(const testing::TestParamInfo<ParamType>& info) {
        const glm::ivec2 size = std::get<0>(info.param);
        return fmt::format("{}x{}_{}", size.x, size.y, std::get<1>(info.param));
    }

protected:
    // The options are filled in before the test's first Play(), as the screen and the language are
    // chosen when the game starts.
    void SetUp() override {
        m_Options.screenSize = std::get<0>(GetParam());
        m_Options.language = std::get<1>(GetParam());
    }

    /// What the shown notice lies over: controls, and all else that stands still on the screen but backdrops.
    static std::vector<std::string> Covered() {
        using namespace Engine::Inspection;
        // More than one notice may exist at a time, so the one whose panel is active is sought.
        const auto notices = Node::FindAll<UnsavedNotice>();
        const auto shown = std::ranges::find_if(
            notices, [](UnsavedNotice* notice) { return notice->GetNode().FindChild("Panel")->IsActive(); });
        // A missing notice covers nothing and would look like a success. A made-up entry turns it
        // into a failure that explains itself.
        if (shown == notices.end())
            return {"no notice"};
        const Node& notice = (*shown)->GetNode();
        const Engine::Box2 panel = Engine::Rect::Of(*notice.FindChild("Panel")).ScreenBounds();
        // Edges that merely touch cover nothing; nor does a backdrop.
        const Engine::Box2 inside{panel.min + 1.0f, panel.max - 1.0f};
        // Whatever takes up at least nine tenths of the screen in both directions counts as a
        // backdrop. At 1280 by 720 that is 1152 by 648 or more; a bar 1280 wide and 100 high is
        // still something to keep clear of.
        const Vec2 screen = Engine::Screen::Size() * 0.9f;
        std::vector<std::string> covered;
        // Parts of the notice itself are left out, as they lie within its panel by nature.
        const auto meets = [&](Node& node, const Engine::Box2& bounds) {
            if (!node.IsBelow(notice) && !inside.Intersection(bounds).IsEmpty() &&
                !glm::all(glm::greaterThanEqual(bounds.Size(), screen)))
                covered.push_back(node.Path());
        };
        for (const Tappable& tappable : Tappables())
            meets(*tappable.node, tappable.bounds);
        for (const ShownWidget& widget : ShownWidgets()) {
            // Labels that follow a figure in the world move on by themselves and may pass behind
            // the notice. One that belongs to a control is counted nevertheless, since the player
            // has to reach it.
            const bool followsTheWorld =
                !widget.node->GetAbove<Engine::Control>() &&
                (widget.node->GetAbove<UITargetFollower>() || widget.node->GetAbove<UIFollowTarget>());
            // A glow or a shade may be covered.
            if (!followsTheWorld && widget.opacity >= 1)
                meets(*widget.node, widget.bounds);
        }
        // A button can be reported both as tappable and as a widget. Sorting brings equal paths
        // together, which unique needs, as it drops only neighbours that are equal.
        std::ranges::sort(covered);
        covered.erase(std::ranges::unique(covered).begin(), covered.end());
        return covered;
    }

    void ExpectClear(std::string_view view) {
        // Windows pop in.
        Play().Wait(1.2f);
        EXPECT_TRUE(Play().Sees(Localization::Translate("save.unsaved.full"))) << view;
        EXPECT_THAT(Covered(), testing::IsEmpty()) << view;
    }

    void Visit(std::string_view scene) {
        ResetScene::LoadLevel(scene, false);
        Play().WaitForScene(scene);
    }
};

// The steps build on each other: each tap relies on the view that the step before has left open,
// so a window has to be closed before the tour goes on.
TEST_P(UnsavedNoticeView, WhileNothingCanBeSavedTheNoticeShowsInEveryViewAndCoversNothing) {
    const Log::Capture log;
    Play().WaitForScene(Keys::Rolechoice);
    // Lives to the end of the test, so the entire tour runs while writing fails. It comes after
    // the first scene, which lets the game start on a working disk.
    const FullDisk full;
    PlayerDataManager::AddGold(-10);
    Play().Step();
    ASSERT_TRUE(Eventually(Engine::Preferences::IsFailing));
    ExpectClear("the hero selection's tip");
    Play().Tap("Tip/Popup/Close");
    ExpectClear("the hero selection");
    for (const std::string_view hero : {"ARCHER_Btn", "WARRIOR_Btn", "WIZARD_Btn"}) {
        Play().Tap(hero);
        ExpectClear(hero);
    }

    // This is the live save, changed in place. The warrior is needed for the town and the battles,
    // and the tips are marked as shown so that none opens over a view that is to be measured. The
    // tip's own view has been checked above.
    SavesQB& saves = ServerData::SavesData();
    saves.BoughtJobs[JobType::WARRIOR] = true;
    for (const std::string_view scene : {Keys::Rolechoice, Keys::LobbyScene, Keys::PushMap, Keys::ForgeScene,
                                         Keys::Trader, Keys::Guild, Keys::OpenWorld, Keys::GameScene})
        saves.ShowedTips[std::string(scene)] = true;
    // From the tavern, with a way back.
    GameGlobal::islogin = true;
    Visit(Keys::Rolechoice);
    ExpectClear("the hero selection with a way back");
    Visit(Keys::LobbyScene);
    ExpectClear("the town");
    Play().Tap("Overlay/Settings");
    ExpectClear("the options");
    Play().Tap("Resume");
    for (const auto& [button, view, close] : {std::tuple{"Gift", "the daily reward", "DailyReward/Window/Frame/Close"},
                                              {"Spin", "the wheel", "Roulette/Window/Frame/Close"}}) {
        Play().Tap(button);
        ExpectClear(view);
        Play().Tap(close);
    }
    Play().Tap("MoreGold");
    ExpectClear("the gold offer");
    Play().Tap("Watch");
    ExpectClear("the house advertisement");
    // The advertisement has to run for a while before its reward can be collected, and the notice
    // is checked in both states.
    Play().Wait(5);
    ExpectClear("the house advertisement's reward");
    Play().Tap("HouseAd/Frame/Collect");
    for (const std::string_view scene : {Keys::ForgeScene, Keys::Trader, Keys::Guild}) {
        Visit(scene);
        ExpectClear(scene);
    }
    // The loop above ended at the guild, so the trader is opened again for the window that asks
    // for an amount.
    Visit(Keys::Trader);
    Play().Tap("ReceiptsTab");
    Play().Tap("Receipts/Card2/Buy");
    ExpectClear("the trader's amount");
    Play().Tap("Amount/Frame/Close");
    Visit(Keys::PushMap);
    ExpectClear("the chapter map");
    Play().Tap("Chapter_1");
    ExpectClear("an island");
    Play().Tap("Stage1");
    ExpectClear("a stage");
    Visit(Keys::OpenWorld);
    ExpectClear("the open world");
    Play().PressKey(Engine::Key::Escape);
    ExpectClear("the open world's pause");

    Start(1);
    ExpectClear("a battle");
    // The counter of a combo comes and goes below the hero's portrait; the notice stays where it is meanwhile.
    const Engine::Box2 before = Engine::Rect::Of(*Node::Find("Unsaved/Panel")).ScreenBounds();
    // The hits are reported straight to the counter, so no enemy has to be near.
    for (int hit = 0; hit < 5; ++hit)
        UIManager::m_ComboView->OnEnemyHit();
    Play().Wait(0.3f);
    // Without a counter on the screen the comparison below would prove nothing.
    ASSERT_TRUE(Play().Sees(Localization::Translate("hud.combo")));
    EXPECT_EQ(Engine::Rect::Of(*Node::Find("Unsaved/Panel")).ScreenBounds(), before);
    // Asked directly and not through ExpectClear, whose wait of 1.2 seconds could outlast the
    // counter.
    EXPECT_THAT(Covered(), testing::IsEmpty()) << "a combo";
    Play().PressKey(Engine::Key::Escape);
    ExpectClear("the pause");
    Play().PressKey(Engine::Key::Escape);
    KillHero();
    ExpectClear("the death");
    Play().Tap("Rebirth");
    ExpectClear("the rebirth's advertisement");
    Play().Wait(5);
    Play().Tap("HouseAd/Frame/Collect");
    // The result is reached from a new battle, not from the one in which the hero died.
    Start(1);
    GameSceneManager::StageClear();
    ExpectClear("the result");
}

// Four by three, sixteen by ten, sixteen by nine and wider.
INSTANTIATE_TEST_SUITE_P(Sizes, UnsavedNoticeView,
                         testing::Combine(testing::Values(Engine::Window::SmallestSize, glm::ivec2(1024, 768),
                                                          glm::ivec2(1280, 800), glm::ivec2(1280, 720),
                                                          glm::ivec2(1920, 1080), glm::ivec2(2400, 1080)),
                                          testing::Values("en", "ru")),
                         UnsavedNoticeView::Name);

TEST_F(Road, ARunThatBeginsInALaterSceneStartsOver) {
    Play();
    // The load is asked for before ScenesUpTo subscribes and still appears in its list, because
    // the scene opens only as the frames go on.
    Scenes::Load("LogoScene");
    EXPECT_THAT(ScenesUpTo(Keys::InitScene), ElementsAre("LogoScene", "ResetScene", Keys::InitScene));
}

TEST_F(Road, TheLoadingScreenShowsATipOnTheWay) {
    Start();
    Scene().GoLobbyScene();
    const auto showsTip = [] {
        // Which tip is picked is not known, so the text of any row will do. It has to show within
        // a second, while the loading screen is still up.
        return std::ranges::any_of(FileManager::GetGuideInLoadDataList(), [](const auto& row) {
            return Playtest::Player::Sees(Localization::Translate(row.Tip));
        });
    };
    EXPECT_TRUE(Play().WaitFor(showsTip, 1));
    Play().WaitForScene(Keys::LobbyScene);
    Play().Step();
    EXPECT_FALSE(PlayerDataManager::m_FriendSpawnInfo);
}

TEST_F(Road, ALaterChapterPlaysItsOwnZones) {
    // The zone is written under chapter 2, stage 1, which is where stage id 16 leads. Finding the
    // wave below that zone's node proves that the chapter's own file was used.
    WriteZones({Wave("Crypt", Knight, 4)}, "2_1");
    Start(16);
    EXPECT_NE(Node::Find("PF_Zone_2_1_0/Crypt"), nullptr);
    EXPECT_EQ(BattleManager::m_StageMobLv, FileManager::FindStageDataFromId(16)->Level);
}

TEST_F(Road, AStageThatCannotBeLoadedLeadsBackToTheTown) {
    // One zone of the stage is replaced by an empty object, yet the stage as a whole must be given
    // up, with a single entry in the log and a message in the town.
    WriteContent("Zones/PF_Zone_1_0_1.json", "{}");
    const Log::Capture log;
    Playtest::Boot(Play());
    PlayerDataManager::SetStageID(0);
    ResetScene::LoadLevel(Keys::GameScene, true);
    Play().WaitForScene(Keys::LobbyScene);
    Play().Wait(1);
    EXPECT_EQ(log.Count("StageManager:PF_Zone_1_0_1"), 1);
    EXPECT_TRUE(Play().Sees(Localization::Translate("stage.unplayable")));
}

TEST_F(Road, TheTutorialSetsUpOneHeroInItsStage) {
    Playtest::Boot(Play());
    // The stage and the mode are set before the scene loads, since the scene is set up according
    // to them.
    PlayerDataManager::SetStageID(0);
    PlayerDataManager::m_GameModeT = GameModeType::TUTORIAL;
    ResetScene::LoadLevel(Keys::GameScene, false);
    Play().WaitForScene(Keys::GameScene);
    Play().Wait(1);
    EXPECT_EQ(ObjectManager::m_Heros.size(), 1);
    // The hero's level is the tutorial's own and does not depend on the save.
    EXPECT_EQ(Hero().GetGrowth(GrowthT::LV), HeroDefine::m_TutorialHeroLv);
    EXPECT_EQ(StageManager::GetCurZoneIdx(), 0);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

} // namespace
} // namespace Quoril
