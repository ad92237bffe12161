/*
 * Runs the publisher layer against a local HTTP server and checks what goes over the line: session
 * reports, the user's refusals, query strings and behaviour without a usable server. A session is
 * posted when the game is paused or ended, so the tests bring that about and then read the request
 * by its index. What is posted travels beside the frames, hence the waiting before a body is read.
 */
#include "publisher/LayerTest.h"

#include "engine/runtime/Application.h"
#include "publisher/ads/Ads.h"
#include "publisher/analytics/RequestManager.h"
#include "support/LoopbackServer.h"

#include <nlohmann/json.hpp>

namespace Plenvo {
namespace {

using Engine::Application;
using Engine::Json;

class PublisherService : public LayerTest {
protected:
    // The server is a member and so already listens when this body writes its address into the
    // settings.
    PublisherService() { PointAt(m_Server.Url()); }

    Json Posted(std::size_t index) const {
        EXPECT_TRUE(Eventually([&] { return m_Server.Requests().size() > index; }));
        return Json::parse(m_Server.Requests().at(index).body);
    }

    // Declared before the server, whose handler reads it, so it is there before the first request
    // and outlives the last.
    std::string m_Answer;
    HttpServer m_Server{[this](const HttpServer::Request&) { return m_Answer; }};
};

TEST_F(PublisherService, APauseEndsTheSessionAndDoesNotCountAsPlay) {
    Launch();
    Root().OnGameStarted(5);
    // A start while a game is running is ignored: one game is reported, at level 5.
    Root().OnGameStarted(6);
    // Key 3 is added twice by 2 and reported as 4; 16 and -1 are out of range and dropped.
    for (const int key : {3, 3, 16, -1})
        Analytics().AddCustomEvent(key, 2);
    // Ten frames of 0.2 seconds make the 2 seconds of loading. The fifty after them give the rate
    // of 5 frames a second.
    Step(10, 0.2f);
    Step(50, 0.2f);
    Application::SetPaused(true);
    const Json first = Posted(0)["session"];
    EXPECT_EQ(first["nb_start"], 1);
    EXPECT_EQ(first["games"].size(), 1u);
    EXPECT_EQ(first["games"][0]["level"], 5);
    EXPECT_EQ(first["games"][0]["status"], "START");
    EXPECT_GT(first["games"][0]["playtime"], 0);
    EXPECT_EQ(first["events"].dump(), R"({"custom_event_3":4})");
    EXPECT_EQ(first["time_load"], 2);
    EXPECT_EQ(first["fps"], 5);

    Application::SetPaused(false);
    // One frame of 60 seconds, like the first after a long absence. If it counted, the frame rate
    // below would fall far under 5.
    Step(1, 60);
    // The game began in the session already posted. The win is added to the player's total but not
    // to the new session.
    Root().OnGameFinished(true, 0);
    EXPECT_EQ(Data().GetLevelWon(), 1);
    m_Runtime.reset();
    const Json second = Posted(1)["session"];
    EXPECT_NE(second["key"], first["key"]);
    EXPECT_EQ(second["nb_win"], 0);
    EXPECT_TRUE(second["games"].empty());
    EXPECT_EQ(second["fps_no_ads"], 5);
    EXPECT_LT(second["playtime"], 1000);
}

TEST_F(PublisherService, RefusalsAreObeyedAlsoAfterARestart) {
    Launch();
    Data().SetGdprAds(false);
    EXPECT_THAT(RequestManager::GetUrl("x", ""), testing::EndsWith("&device_advertising_id="));
    // The restart ends the first run, and its report is the one read next.
    Launch();
    EXPECT_EQ(Posted(0)["device_advertising_id"], "");

    Data().SetGdprAnalytics(false);
    // Only lines added after the refusal matter, so the earlier ones are counted first.
    const int reports = m_Log.Count("[Attribution]");
    Launch();
    for (int win = 0; win < 3; ++win)
        Data().IncrementLevelPlayed(true);
    m_Runtime.reset();
    // Still the one report from before: the run that was open at the refusal and the one after it
    // posted nothing.
    EXPECT_EQ(m_Server.Requests().size(), 1u);
    EXPECT_EQ(m_Log.Count("[Attribution]"), reports);
}

TEST_F(PublisherService, QueryValuesAreEncodedEvenThoseFromTheServer) {
    m_Answer = R"({ "data": { "game_key": "a&b=c d", "game_id": 4, "video_id": 5, "device_id": 6, "name": null } })";
    Launch();
    Ads& box = *BaseManager::CROSSPROMO;
    UtilsAds::RequestAd([&box](const std::optional<AdJson>& ad) { box.ad = ad; });
    // Steps frames while waiting, since the answer reaches the callback through them.
    ASSERT_TRUE(Eventually([&box] { return box.ad.has_value(); }, [this] { Step(); }));
    box.Play();
    ASSERT_TRUE(Eventually([this] { return m_Server.Requests().size() == 2; }));
    // The server's own "a&b=c d" must go back as a%26b%3Dc%20d, or it would split into further
    // parameters. The space at the end closes the address, so nothing may follow video_id.
    EXPECT_THAT(
        m_Server.Requests()[1].head,
        testing::StartsWith(
            "GET "
            "/v6/ads/display?&game_key=quoril&game_version=1.2%20beta&game_ab_testing=&device_platform=2&device_key=" +
            RequestManager::GetDeviceKey() +
            "&device_advertising_id=id%2F7&ads_game_key=a%26b%3Dc%20d&ads_game_id=4&ads_device_id=6&ads_video_id=5 "));
}

TEST_F(PublisherService, WithoutAnAddressRequestsFailOneAFrame) {
    WriteSettings("{}");
    Launch();
    EXPECT_EQ(AnalyticsManager::GetUrlEmpty("session"), "");
    EXPECT_EQ(UtilsAds::GetUrl("request"), "");
    int failures = 0;
    for (int request = 0; request < 2; ++request)
        UtilsAds::RequestAd([&failures](const std::optional<AdJson>& ad) { failures += !ad; });
    // The failures are handed out one a frame and not within the call; the third frame shows that
    // none is reported twice.
    for (const int expected : {1, 2, 2}) {
        Step();
        EXPECT_EQ(failures, expected);
    }
}

TEST_F(PublisherService, ASilentOrDeadServerHoldsUpNeitherFramesNorTheExit) {
    using Clock = std::chrono::steady_clock;
    const LoopbackServer silent([](const LoopbackServer::Peer& peer) { peer.KeepSilent(); });
    // One server accepts and never answers, the other port refuses the connection.
    for (const int port : {silent.Port(), LoopbackServer::ClosedPort()}) {
        PointAt(fmt::format("http://127.0.0.1:{}/", port));
        Launch();
        const Clock::time_point start = Clock::now();
        // Each pause ends a session, so several reports are under way when the game ends. The
        // limit of five seconds covers the frames and the exit together.
        for (int pause = 0; pause < 6; ++pause) {
            Application::SetPaused(true);
            Application::SetPaused(false);
            Step();
        }
        m_Runtime.reset();
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
    }
}

} // namespace
} // namespace Plenvo
