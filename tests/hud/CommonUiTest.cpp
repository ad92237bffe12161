#include "core/text/TextId.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Inspection.h"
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
        WriteContent("Scenes/Bare.json", R"({"children": []})");
        GameTest::SetUp();
        UIManager::Init();
    }

    static void Press(CommonUI popUp, std::string_view method) { UIManager::GetCommonUI(popUp)->Call(method); }
};

TEST_F(CommonUi, AllFifteenExistOnceAndShowInASceneThatNeverAttachedThem) {
    UIManager::Init();
    EXPECT_EQ(Node::Roots().size(), 15u);
    EXPECT_FALSE(UIManager::GetCommonUI(CommonUI::NONE) || UIManager::GetCommonUI(CommonUI::Max));

    UIManager::AttachCommonUIAll(&Spawn(R"({"template": "UI/Canvas"})"));
    UIManager::ClearRoot();
    Engine::Scenes::Load("Bare");
    Step();
    EXPECT_TRUE(Engine::Inspection::VisibleTexts().empty());
    UIHelper::ShowWaitWnd(true);
    UIHelper::GameStateNotice(NoticeT::Center, "Two\\nlines");
    RunFor(0.3f);
    EXPECT_TRUE(Player::Sees("Please wait"));
    EXPECT_TRUE(Player::Sees("Two\nlines"));
}

TEST_F(CommonUi, TheUnsavedNoticeTellsWhatStandsInTheWay) {
    using Engine::Preferences;
    // Folders where the writer puts its temporary files, of the preferences and of their backup.
    const std::filesystem::path blocker = m_Options.dataDirectory / "preferences.json.tmp" / "in the way";
    const std::filesystem::path backupBlocker = m_Options.dataDirectory / "preferences.json.bak.tmp" / "in the way";
    std::optional<FullDisk> full;
    const std::tuple<const char*, std::function<void()>, std::string_view> causes[]{
        {"a full disk", [&] { full.emplace(); }, "save.unsaved.full"},
        {"more than the game reads back", [] { Preferences::SetString("huge", std::string(Engine::LargestFile, 'x')); },
         "save.unsaved.large"},
        {"anything else", [&] { std::filesystem::create_directories(blocker); }, "save.unsaved"},
        {"a backup that cannot be kept", [&] { std::filesystem::create_directories(backupBlocker); }, "save.unsaved"},
    };
    int tries = 0;
    for (const auto& [cause, fail, term] : causes) {
        ASSERT_TRUE(Eventually(Preferences::Flush)) << cause;
        EXPECT_EQ(UnsavedNotice::Reason(), "") << cause;
        fail();
        Preferences::SetInt("tries", ++tries);
        Preferences::Save();
        EXPECT_TRUE(Eventually([&term = term] { return UnsavedNotice::Reason() == term; })) << cause;
        full.reset();
        Preferences::Delete("huge");
        std::filesystem::remove_all(blocker.parent_path());
        std::filesystem::remove_all(backupBlocker.parent_path());
        Preferences::Save();
    }
}

TEST_F(CommonUi, ANoticeStaysForItsTimeBetweenOpeningAndClosing) {
    const Node& notice = *UIManager::GetCommonUI(CommonUI::GameStateNoticeT);
    const auto lasts = [&](float seconds) {
        RunFor(seconds + 0.3f);
        const bool stayed = notice.IsActive();
        RunFor(0.2f);
        return stayed && !notice.IsActive();
    };
    UIHelper::GameStateNotice(NoticeT::Top, TextId::GiveUp, 5);
    EXPECT_TRUE(lasts(3));
    UIHelper::GameStateNotice(NoticeT::Top, "Long", 5);
    EXPECT_TRUE(lasts(5));
    UIHelper::GameStateNotice(NoticeT::Top, "Lasting", GameStateNoticeUI::Forever);
    RunFor(20);
    EXPECT_TRUE(notice.IsActive());
    UIHelper::GameStateNotice(NoticeT::Top, "Next");
    EXPECT_TRUE(lasts(3));
}

TEST_F(CommonUi, APopUpShowsItsDescriptionAndMayBeReopenedByItsCallback) {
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

TEST_F(CommonUi, EachButtonOfAQuestionGivesItsOwnAnswer) {
    Node& popUp = *UIManager::GetCommonUI(CommonUI::PopUpSmallSelEX);
    std::string answers;
    popUp.Get<PopUpSmallSelEXUI>()->SetFunc([&] { answers += 'L'; }, [&] { answers += 'R'; });
    for (const char* method : {"PushRightBtn", "PushLeftBtn"}) {
        popUp.SetActive(true);
        popUp.Call(method);
        EXPECT_FALSE(popUp.IsActive());
    }
    EXPECT_EQ(answers, "RL");
}

} // namespace

} // namespace Quoril
