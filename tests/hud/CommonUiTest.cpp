/*
 * Checks the pop-ups and notices that every scene shares, without a battle. The fixture prepares
 * an empty scene and calls UIManager::Init; tests then open a box through UIHelper, run frames so
 * that it can unfold, and read its texts, its activity or its bounds on the screen. Buttons are
 * pressed by calling their methods by name, so these tests cover what a button does and not
 * whether a finger reaches it.
 */
#include "core/text/TextId.h"
#include "engine/base/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Text.h"
#include "game_support/GameTest.h"
#include "hud/UIHelper.h"
#include "hud/UIManager.h"
#include "hud/common/PopUpSmallSelEXUI.h"
#include "hud/common/UnsavedNotice.h"
#include "playtest/Player.h"
#include "support/FullDisk.h"
#include "support/LoopbackServer.h"

namespace Quoril {
namespace {

using CommonUI = UIManager::CommonUI;
using NoticeT = UIHelper::NoticeT;
using Playtest::Player;

class CommonUi : public GameTest {
protected:
    void SetUp() override {
        // The empty scene is in place before the base set-up runs, and Init follows it, so each
        // test begins with the common boxes made but none attached by a scene.
        WriteContent("Scenes/Bare.json", R"({"children": []})");
        GameTest::SetUp();
        UIManager::Init();
    }

    // Dereferences the box unchecked, so it takes only real kinds: NONE and Max have no node.
    static void Press(CommonUI popUp, std::string_view method) { UIManager::GetCommonUI(popUp)->Call(method); }
};

TEST_F(CommonUi, AllFifteenExistOnceAndShowInASceneThatNeverAttachedThem) {
    // SetUp has already called Init once; a second call must leave fifteen roots, not thirty.
    UIManager::Init();
    EXPECT_EQ(Node::Roots().size(), 15u);
    EXPECT_FALSE(UIManager::GetCommonUI(CommonUI::NONE) || UIManager::GetCommonUI(CommonUI::Max));

    UIManager::AttachCommonUIAll(&Spawn(R"({"template": "UI/Canvas"})"));
    UIManager::ClearRoot();
    Engine::Scenes::Load("Bare");
    Step();
    EXPECT_TRUE(Engine::Inspection::VisibleTexts().empty());
    UIHelper::ShowWaitWnd(true);
    // The string holds a backslash and the letter n, as written in data, and the notice must turn
    // the pair into a line break.
    UIHelper::GameStateNotice(NoticeT::Center, "Two\\nlines");
    RunFor(0.3f);
    EXPECT_TRUE(Player::Sees("Please wait"));
    EXPECT_TRUE(Player::Sees("Two\nlines"));
}

TEST_F(CommonUi, TheUnsavedNoticeTellsWhatStandsInTheWay) {
    using Engine::Preferences;
    // Folders where the writer puts its temporary files, of the preferences and of their backup.
    const std::filesystem::path blocker = m_Options.dataDirectory / "preferences.json.tmp" / "in the way";
    // A folder standing where a file should be written makes the writing fail, and the folder
    // inside keeps it from being empty.
    const std::filesystem::path backupBlocker = m_Options.dataDirectory / "preferences.json.bak.tmp" / "in the way";
    std::optional<FullDisk> full;
    // Each cause has a name for the failure message, a way to bring it about and the exact term
    // expected. The huge value alone is as long as the largest file, so with its key and quotes
    // the file is larger than that.
    const std::tuple<const char*, std::function<void()>, std::string_view> causes[]{
        {"a full disk", [&] { full.emplace(); }, "save.unsaved.full"},
        {"more than the game reads back", [] { Preferences::SetString("huge", std::string(Engine::LargestFile, 'x')); },
         "save.unsaved.large"},
        {"anything else", [&] { std::filesystem::create_directories(blocker); }, "save.unsaved"},
        {"a backup that cannot be kept", [&] { std::filesystem::create_directories(backupBlocker); }, "save.unsaved"},
    };
    int tries = 0;
    for (const auto& [cause, fail, term] : causes) {
        // A successful flush and an empty reason prove that the previous cause is gone, so a term
        // seen below belongs to this round.
        ASSERT_TRUE(Eventually(Preferences::Flush)) << cause;
        EXPECT_EQ(UnsavedNotice::Reason(), "") << cause;
        fail();
        // The number grows each round, so there is a changed value to save.
        Preferences::SetInt("tries", ++tries);
        Preferences::Save();
        EXPECT_TRUE(Eventually([&term = term] { return UnsavedNotice::Reason() == term; })) << cause;
        // Undoes every cause whichever was used, since resetting an empty optional and removing a
        // missing path do nothing. The parent path is the blocking folder itself, which must go
        // before the writer can put its file there.
        full.reset();
        Preferences::Delete("huge");
        std::filesystem::remove_all(blocker.parent_path());
        std::filesystem::remove_all(backupBlocker.parent_path());
        Preferences::Save();
    }
}

TEST_F(CommonUi, ANoticeStaysForItsTimeBetweenOpeningAndClosing) {
    const Node& notice = *UIManager::GetCommonUI(CommonUI::GameStateNoticeT);
    // True if the notice is still up 0.3 seconds after its time and gone 0.2 seconds later: for 3
    // seconds it must close between 3.3 and 3.5, which leaves room for opening and closing.
    const auto lasts = [&](float seconds) {
        RunFor(seconds + 0.3f);
        const bool stayed = notice.IsActive();
        RunFor(0.2f);
        return stayed && !notice.IsActive();
    };
    // After a text id the 5 does not set the time, and the notice keeps to the usual 3 seconds;
    // after a plain string, as below, it does.
    UIHelper::GameStateNotice(NoticeT::Top, TextId::GiveUp, 5);
    EXPECT_TRUE(lasts(3));
    UIHelper::GameStateNotice(NoticeT::Top, "Long", 5);
    EXPECT_TRUE(lasts(5));
    UIHelper::GameStateNotice(NoticeT::Top, "Lasting", GameStateNoticeUI::Forever);
    RunFor(20);
    EXPECT_TRUE(notice.IsActive());
    // A notice without a time replaces the lasting one and must not inherit its Forever.
    UIHelper::GameStateNotice(NoticeT::Top, "Next");
    EXPECT_TRUE(lasts(3));
}

TEST_F(CommonUi, APopUpShowsItsDescriptionAndMayBeReopenedByItsCallback) {
    // Forty characters exceed the short-string buffer of the common standard libraries, so the
    // title lives on the heap with the callback. Reopening the same box from inside that callback
    // replaces it while it runs, and the title must stay alive until the new box has taken it.
    UIHelper::PopupUI_SmallOk(TextId::ServerError,
                              [title = std::string(40, 'x')] { UIHelper::PopupUI_SmallOk(title, title); });
    RunFor(0.3f);
    EXPECT_TRUE(Player::Sees("Server error") && Player::Sees("could not be fetched"));
    Press(CommonUI::PopUpSmallOk, "PushOkBtn");
    RunFor(0.3f);
    EXPECT_TRUE(Player::Sees("xxxx"));
    Press(CommonUI::PopUpSmallOk, "PushOkBtn");
    EXPECT_FALSE(Player::Sees("xxxx"));
}

TEST_F(CommonUi, TheOneButtonBoxIsAsLargeAsItsMessageNeedsAndHoldsALongAddressWhole) {
    const auto filled = [](std::string_view where) {
        std::string text = Engine::Localization::Translate("page.notOpened");
        Engine::Localization::Fill(text, "where", where);
        return text;
    };
    const std::string address =
        "https://publisher.example.com/legal/privacy-policy/games/quoril/"
        "statement-for-players-in-every-country-and-language/index.html?lang=en&version=2026-12-30";
    struct Case {
        // Either a text id, which brings its own title and description, or the two given as a
        // pair.
        std::variant<TextId::Id, std::pair<std::string, std::string>> message;
        /// In reference units: a message that fits the narrow box in as many lines takes it.
        float width;
    };
    const Case cases[] = {{TextId::UpdateNeeded, 600},
                          {TextId::AccountRefused, 600},
                          {TextId::ServerError, 600},
                          {std::pair{"StatusMaintenance", "MaintenanceUnderWay"}, 600},
                          {std::pair{"save.missing", "save.missing.restored"}, 760},
                          {std::pair{"save.damaged", "save.damaged.restored"}, 760},
                          {std::pair{"save.damaged", "save.damaged.new"}, 760},
                          {std::pair{"stage.unplayable", "stage.unplayable.why"}, 600},
                          {std::pair{"page.notOpened.title", filled("https://example.org/privacy")}, 760},
                          {std::pair{"page.notOpened.title", filled(address)}, 760}};
    Node& popUp = *UIManager::GetCommonUI(CommonUI::PopUpSmallOk);
    const auto bounds = [&popUp](std::string_view path) {
        return Engine::Rect::Of(*popUp.FindChild(path)).ScreenBounds();
    };
    // In reference units: what the box holds besides its text.
    const float scale = Engine::Screen::Size().y / Engine::Canvas::Reference.y, room = 208, smallest = 300;
    for (const auto& [message, width] : cases) {
        if (const TextId::Id* id = std::get_if<TextId::Id>(&message))
            UIHelper::PopupUI_SmallOk(static_cast<int>(*id), {});
        else
            UIHelper::PopupUI_SmallOk(std::get<1>(message).first, std::get<1>(message).second, {});
        // Lets the box finish unfolding, since bounds taken on the way would be too small.
        RunFor(0.6f);
        const Engine::Text& desc = *popUp.FindChild("Window/Frame/Body/Desc")->Get<Engine::Text>();
        SCOPED_TRACE(desc.GetText());
        const Engine::Box2 frame = bounds("Window/Frame"), ink = desc.InkBounds(),
                           ok = bounds("Window/Frame/Body/Ways/Ok");
        const Engine::Box2 ribbon = bounds("Window/Frame/Ribbon");
        EXPECT_FALSE(desc.Layout().Overflows());
        EXPECT_GE(desc.PixelSize(), Engine::Inspection::SmallestReadable);
        EXPECT_TRUE(frame.Contains(ink.min) && frame.Contains(ink.max));
        // Screen y grows upwards, so below the title means that the top of the letters is under
        // the ribbon's lower edge, with a pixel of slack.
        EXPECT_LT(ink.max.y, ribbon.min.y + 1) << "below the title";
        EXPECT_GT(ink.min.y, ok.max.y - 1) << "above the button";
        // The box may not be taller than its text asks: letters 150 units high allow 150 + 208 + 2
        // = 360, while 50 units fall back on the smallest box, 300 + 2.
        EXPECT_LE(frame.Size().y / scale, std::max(smallest, ink.Size().y / scale + room) + 2);
        EXPECT_NEAR(frame.Size().x / scale, width, 1);
        Press(CommonUI::PopUpSmallOk, "PushOkBtn");
    }
}

TEST_F(CommonUi, EachButtonOfAQuestionGivesItsOwnAnswer) {
    Node& popUp = *UIManager::GetCommonUI(CommonUI::PopUpSmallSelEX);
    std::string answers;
    // Set once for both rounds, so the answers must outlast the first closing.
    popUp.Get<PopUpSmallSelEXUI>()->SetFunc([&] { answers += 'L'; }, [&] { answers += 'R'; });
    // Right comes before left, so swapped buttons would give LR instead of RL.
    for (const char* method : {"PushRightBtn", "PushLeftBtn"}) {
        popUp.SetActive(true);
        popUp.Call(method);
        EXPECT_FALSE(popUp.IsActive());
    }
    EXPECT_EQ(answers, "RL");
}

} // namespace

} // namespace Quoril
