#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Rect.h"
#include "playtest/campaign/Errands.h"
#include "publisher/PvManager.h"
#include "publisher/store/PvDataManager.h"
#include "scenes/BattleTest.h"
#include "support/LoopbackServer.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace Quoril {
namespace {

using Engine::Json;
using Engine::Time;
namespace Errands = Playtest::Errands;

/// The publisher layer as a player meets it, by taps in the shipped game.
class PublisherInGame : public BattleTest {
protected:
    void SetUp() override {
        // Keeps the language of the machine out of the tests, which look for English texts and
        // pages.
        setenv("LC_ALL", "C", 1);
        // Addresses are recorded instead of opened, and true reports them as opened. A test that
        // needs another answer replaces this before the game starts.
        m_Options.browser = [this](const std::string& address) {
            m_Opened.push_back(address);
            return true;
        };
        // One boss in the first zone of stage 1_0 is the whole battle; Win fires this wave by its
        // name.
        WriteZones({Wave("Boss", Troll, 1, "BOSS")});
    }

    // An error logged at any point fails the test, even if its own checks pass.
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    /// The town, past the first visit, which shows nothing but the portal.
    void ReachTown() {
        Errands::EnterTown(Play(), JobType::WARRIOR);
        Errands::EnterStage(Play(), 0);
        Win();
        Errands::ReturnToTown(Play());
    }

    void Win() {
        Play().Step();
        Fire("Boss");
        KillAll();
        PlayerHelper::StageClear();
        // A failed assertion leaves only this helper, and the test that called it carries on.
        ASSERT_TRUE(Play().WaitFor([] { return Playtest::Player::CanTap("Double"); }, 10));
        Play().Wait(2);
    }

    /// Takes the offer twice: closed early it pays nothing, and watched to the end it pays `reward`.
    void ExpectOffer(std::initializer_list<std::string_view> taps, const std::function<int()>& holdings, int reward) {
        const int before = holdings();
        for (const bool toTheEnd : {false, true}) {
            for (const std::string_view path : taps) {
                Play().Wait(0.5f);
                Play().Tap(path);
            }
            // Game time must stand still under the advertisement, while Wait still lets it run.
            const double frozenAt = Time::Now();
            // The reward is earned somewhere between these two waits, 4.5 and 5.5 seconds.
            Play().Wait(toTheEnd ? 5.5f : 4.5f);
            EXPECT_EQ(Time::Now(), frozenAt);
            // Even an advertisement watched to the end pays nothing until it is closed.
            EXPECT_EQ(holdings(), before);
            Tap({"HouseAd/Frame/Close"});
            Play().Wait(1);
            // Closing must set the game going again, whether or not the reward was earned.
            EXPECT_EQ(Time::Scale(), 1);
            EXPECT_EQ(holdings(), before + (toTheEnd ? reward : 0));
        }
    }

    void Tap(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths)
            Play().Tap(path);
    }

    static int Gold() { return PlayerDataManager::GetGold(); }

    std::vector<std::string> m_Opened;
};

TEST_F(PublisherInGame, TheOffersOfABattlePayOnlyWhenWatched) {
    Start();
    KillHero();
    ExpectOffer(
        {"Rebirth"}, [] { return BattleManager::m_RebirthCount; }, 1);
    Play().Wait(3);
    Win();
    // Doubling pays the battle's gold a second time, so the reward expected is what was won. A win
    // of 0 would let the offer pass without paying, which the assertion below rules out.
    const int won = static_cast<int>(BattleManager::GetGoldInBattleApplyAddPercent());
    ASSERT_GT(won, 0);
    ExpectOffer({"Double"}, Gold, won);
}

TEST_F(PublisherInGame, TheOffersOfTheTownPayOnlyWhenWatched) {
    ReachTown();
    ExpectOffer({"MoreGold", "Watch"}, Gold, 500);
    Play().Wait(3);
    // With no spins left, the tap on the wheel leads to the free spin, which is what the offer
    // pays.
    ServerData::SavesData().SpinsCount = 0;
    Tap({"CastleUI/Spin"});
    ExpectOffer(
        {"FreeSpin"}, [] { return ServerData::SavesData().SpinsCount; }, 1);
}

TEST_F(PublisherInGame, AnOfferThatCannotBeShownSaysSoAndLeavesItsPanelAsItWas) {
    // The house network, as shipped but without a unit of rewarded advertisements.
    WriteContent("PvConfigData.data.json", R"({ "AndroidInterstitial": "house-interstitial", "AndroidRewarded": "" })");
    ReachTown();
    ServerData::SavesData().SpinsCount = 0;
    const int gold = Gold();
    // Taps its way to an offer and expects the refusal: the message shows, the game is not left
    // frozen, and `stillThere` can still be tapped.
    const auto refused = [&](std::initializer_list<std::string_view> taps, std::string_view stillThere) {
        for (const std::string_view path : taps) {
            Play().Wait(0.5f);
            Play().Tap(path);
        }
        Play().Expect("No offer is available right now");
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(Play().CanTap(stillThere)) << stillThere;
        Play().Wait(4);
    };
    refused({"MoreGold", "Watch"}, "Watch");
    // The gold panel is still open after its refusal, so it has to be closed before the wheel can
    // be reached.
    refused({"GoldOffer/Window/Close", "CastleUI/Spin", "FreeSpin"}, "FreeSpin");
    EXPECT_EQ(ServerData::SavesData().SpinsCount, 0);
    EXPECT_EQ(Gold(), gold);

    Tap({"NoSpins/Frame/Close", "Roulette/Window/Frame/Close"});
    Errands::EnterStage(Play(), 1);
    KillHero();
    refused({"Rebirth"}, "Retry");
    EXPECT_TRUE(Play().CanTap("Rebirth"));
    EXPECT_EQ(BattleManager::m_RebirthCount, 0);
}

TEST_F(PublisherInGame, NothingThatCanBeTappedLiesUnderTheBanner) {
    WriteContent("PvConfigData.data.json", R"({ "UseBanners": true, "AndroidBanner": "house-banner",
        "AndroidInterstitial": "house-interstitial", "AndroidRewarded": "house-rewarded" })");
    std::vector<std::string> found;
    // Looks at three shapes of screen, 4:3, 20:9 and 16:9. The last size stays in force, so the
    // taps between two looks happen at 1280x720.
    const auto look = [&](std::string_view where) {
        for (const glm::ivec2& size : {glm::ivec2(1024, 768), {2400, 1080}, {1280, 720}}) {
            Engine::Screen::Resize(size);
            // Gives the layout some frames to follow the new size before bounds are read.
            Play().Wait(0.1f);
            const Engine::Box2 banner = Node::Find("BannerBack")->Get<Engine::Rect>()->ScreenBounds();
            // The parts below a tappable node are measured as well, since a child may reach beyond
            // its parent. Overlaps are collected rather than asserted, so one run names them all
            // with place and size.
            for (const Engine::Inspection::Tappable& tappable : Engine::Inspection::Tappables())
                for (const Engine::Rect* part : tappable.node->GetAllBelow<Engine::Rect>())
                    // A pixel's slack, for what meets edge to edge.
                    if (!part->ScreenBounds().Intersection({banner.min, banner.max - 1.0f}).IsEmpty())
                        found.push_back(
                            fmt::format("{} in {} at {}x{}", part->GetNode().Path(), where, size.x, size.y));
        }
    };
    Play().WaitForScene(Keys::Rolechoice);
    Tap({"Tip/Popup/Close"});
    look("the hero selection");
    Tap({"WARRIOR_Btn", "Hire"});
    Play().WaitForScene(Keys::LobbyScene);
    Tap({"Tip/Popup/Close", "PortalTitle"});
    Play().WaitForScene(Keys::PushMap);
    Tap({"Tip/Popup/Close"});
    look("the map");
    Tap({"Chapter_1", "ChapterView/Stage1", "Fight"});
    Play().WaitForScene(Keys::GameScene);
    Tap({"Tip/Popup/Close"});
    look("a battle");
    KillHero();
    Play().Wait(2);
    look("the defeat");
    Tap({"Town"});
    Play().WaitForScene(Keys::LobbyScene);
    Play().Wait(1);
    look("the town");
    Tap({"Walk"});
    look("walking");
    EXPECT_THAT(found, testing::IsEmpty());
}

TEST_F(PublisherInGame, APlayedSessionIsPostedAtQuit) {
    const HttpServer server([](const HttpServer::Request&) { return ""; });
    // The address ends in "v" and the layer appends the rest, which is why the path checked below
    // begins with /v6. The doubled braces are literal ones for fmt.
    WriteSettings(
        fmt::format(R"({{ "publisher": {{ "serviceUrl": "{}v", "advertisingId": "id-7" }} }})", server.Url()));
    ReachTown();
    Errands::EnterStage(Play(), 1);
    KillHero();
    Tap({"Rebirth", "HouseAd/Frame/Collect"});
    // Ends the game, and with it the session. The report must have arrived by the time this
    // returns, as the next check does not wait.
    m_Player.reset();

    ASSERT_EQ(server.Requests().size(), 1u);
    const HttpServer::Request post = server.Requests()[0];
    EXPECT_THAT(post.head, testing::StartsWith("POST /v6/analytics/session "));
    EXPECT_THAT(post.head, testing::HasSubstr("Content-Type: application/json"));
    Json app = Json::parse(post.body);
    // The keys are JSON pointers into the report, so only the listed places are compared. The
    // games are the win at level 0 from ReachTown and the defeat at level 1; nb_start is 0 because
    // both have ended.
    const Json expected = Json::parse(R"({
        "/device_platform": 2, "/device_advertising_id": "id-7", "/game_key": "quoril", "/game_ab_testing": "", "/sdk_version": "1.46.0",
        "/session/is_first": true, "/session/nb_start": 0, "/session/nb_win": 1, "/session/nb_lose": 1,
        "/session/fps": 60, "/session/fps_ads": 60, "/session/time_ads": 5, "/session/push_notif_status": null,
        "/session/mmp": "SORVANE", "/session/mediation": "QUENDRAL", "/session/events": { "rewarded_show": 1 },
        "/session/games/0/level": 0, "/session/games/0/status": "WIN", "/session/games/1/level": 1, "/session/games/1/status": "LOSE",
        "/session/ads_rewarded/0/ad_unit_id": "house-rewarded", "/session/ads_banner": [] })");
    for (const auto& entry : expected.items())
        EXPECT_EQ(app.at(Json::json_pointer(entry.key())), entry.value()) << entry.key();
    // The session's key differs from run to run, so only its shape is checked: groups of 8, 4, 4,
    // 4 and 12 hex digits.
    EXPECT_THAT(app["session"]["key"].get<std::string>(),
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST_F(PublisherInGame, WithoutABrowserAPartnersPageIsNamedAboveTheConsentDialog) {
    // False means that the page could not be opened. This replaces the recorder of SetUp and must
    // come before ReachTown starts the game.
    m_Options.browser = [](const std::string&) { return false; };
    ReachTown();
    Tap({"Overlay/Settings", "YourData", "DataPrivacy", "Step1/Frame/Body/No", "Step2/Frame/Body/Next", "Plenvo"});
    Play().Expect("/Publisher/Privacy/en.html");
    // The message lies above the dialog and is closed first; the third step must then still be
    // usable.
    Tap({"PF_PopUpSmallOkUI/Window/Frame/Body/Ways/Ok", "Step3/Frame/Body/Accept"});
}

TEST_F(PublisherInGame, TheOptionsLeadToTheConsentInBothLanguages) {
    ReachTown();
    Tap({"Overlay/Settings", "YourData"});
    Play().Expect("sdk1.46.0");
    Tap({"DataPrivacy"});
    Play().Expect("May Quoril share");
    // Refuses the blanket consent, goes on to the third step, opens the privacy page and switches
    // analytics off. Advertising is left as it was, so the two answers differ after accepting.
    Tap({"Step1/Frame/Body/No", "Step2/Frame/Body/Next", "Plenvo", "AllowAnalytics"});
    // No network that the game runs brings in a partner.
    EXPECT_EQ(Node::Find("PartnerGrid")->Children().size(), 1u);
    EXPECT_THAT(m_Opened, testing::ElementsAre(testing::MatchesRegex("file:///.*/Publisher/Privacy/en\\.html")));

    // Counts from here on, so attribution lines logged before the refusal do not matter.
    const Log::Capture log;
    Tap({"Step3/Frame/Body/Accept"});
    Plenvo::PvDataManager& data = *Plenvo::PvManager::instance->dataManager;
    EXPECT_FALSE(data.GetGdprAnalytics());
    EXPECT_TRUE(data.GetGdprAds());
    // Two watched advertisements make a milestone that would be reported to attribution; without
    // consent to analytics nothing may be logged.
    data.IncrementRewardedsNb();
    data.IncrementRewardedsNb();
    EXPECT_EQ(log.Count("[Attribution]"), 0);

    Tap({"NextLanguage", "DataPrivacy"});
    Play().Expect("Разрешить Quoril");
    // Accepting at the first step grants analytics again without visiting the others.
    Tap({"Step1/Frame/Body/Accept"});
    EXPECT_TRUE(data.GetGdprAnalytics());

    // The version has to be tapped three times: the check at the top of each round shows that
    // nothing has happened after none, one or two taps.
    for (const float pause : {0.5f, 0.5f, 0.1f}) {
        EXPECT_EQ(log.Count("debugger"), 0);
        Play().Wait(pause);
        Tap({"Version"});
    }
    EXPECT_GT(log.Count("debugger"), 0);
    // Closes the panel above the options, whose Resume must then be within reach again.
    Tap({"Outside"});
    EXPECT_TRUE(Play().CanTap("Resume"));
}

TEST_F(PublisherInGame, WithoutTheConsentDialogDataPrivacyOpensTheStatementThatShips) {
    // With the flow switched off, the same button opens the shipped page in the browser and no
    // dialog appears.
    WriteSettings(R"({ "publisher": { "consentFlow": false } })");
    ReachTown();
    Tap({"Overlay/Settings", "YourData", "DataPrivacy"});
    EXPECT_THAT(m_Opened, testing::ElementsAre(testing::MatchesRegex("file:///.*/Publisher/Privacy/en\\.html")));
    EXPECT_FALSE(Play().CanTap("Step1/Frame/Body/No"));
}

} // namespace
} // namespace Quoril
