/*
 * Tests the publisher layer without the game around it; the three suite names are aliases of one
 * fixture. Launch ends the running layer and starts another on the same preferences, so what a
 * test sees after a second launch has come through storage. Configuration and system language are
 * set before the launch that should read them. Many checks count lines in m_Log, which gathers
 * them over all launches of a test.
 */
#include "publisher/LayerTest.h"

#include "engine/storage/Preferences.h"
#include "publisher/attribution/MmpManager.h"
#include "publisher/consent/ABTestingManager.h"
#include "publisher/i18n/I18nManager.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Plenvo {
namespace {

using Engine::Time;
using testing::ElementsAre;
using Milestones = LayerTest;
using Layer = LayerTest;
using Advertisements = LayerTest;

// Each of the 21 launches brings one win, one defeat, one rewarded advertisement and one
// interstitial, enough to pass every milestone listed below.
TEST_F(Milestones, EachIsSentOnceAcrossRestarts) {
    for (int launch = 1; launch <= 21; ++launch) {
        Launch();
        EXPECT_EQ(Root().IsFirstTimeAppLaunched(), launch == 1);
        // The count must be 0 up to launch 19, 1 at launch 20, and still 1 at launch 21.
        EXPECT_EQ(m_Log.Count("event 20_game_launch"), launch >= 20) << launch;
        // Winds the wins back after four launches, so the count passes 3 a second time. Its event
        // must not be sent again.
        if (launch == 5)
            Data().SetInt("LEVEL_WON", 0);
        for (const bool won : {true, false}) {
            Root().OnGameStarted(1);
            Root().OnGameFinished(won, 0);
        }
        // No game is running here, so this win must not count. Launches 5 to 21 then give 17 wins,
        // not 34.
        Root().OnGameFinished(true, 0);
        for (const bool rewarded : {true, false}) {
            // Both kinds are closed at once, without a frame in between, and still count as
            // watched.
            if (rewarded)
                Advertising().ShowRewarded({});
            else
                while (!Advertising().ShowInterstitial({}, 0, true)) {
                }
            CloseAd();
        }
    }
    EXPECT_EQ(Data().GetLevelWon(), 17);
    for (const char* event : {"3_level_reached", "5_level_reached", "7_level_reached", "10_level_reached",
                              "15_level_reached", "2_rewardeds_watched", "5_rewardeds_watched", "7_rewardeds_watched",
                              "10_interstitials_watched", "15_interstitials_watched", "20_interstitials_watched"})
        EXPECT_EQ(m_Log.Count(fmt::format("event {}", event)), 1) << event;
    // The eleven events above and the launch event; any other event would raise the sum.
    EXPECT_EQ(m_Log.Count("[Attribution] event"), 12);
    // The mark of a sent event is kept in the preferences, which is how it outlives a restart.
    // Under another key, marks already stored would no longer be found.
    EXPECT_EQ(Engine::Preferences::GetInt("MMP_EVENT_3_level_reached1"), 1);
}

TEST_F(Milestones, WithoutAdvertisingUnitsAttributionNeverStarts) {
    Configure("{}");
    Launch();
    // Three wins would reach the first level milestone if attribution were running.
    for (int win = 0; win < 3; ++win)
        Data().IncrementLevelPlayed(true);
    EXPECT_EQ(m_Log.Count("[GameUtils][CONFIG][Ads] not init"), 1);
    EXPECT_EQ(m_Log.Count("[Attribution]"), 0);
    // The optional tells a callback that was never called from one that answered false. The answer
    // comes within the call, with no frame in between.
    std::optional<bool> earned;
    EXPECT_FALSE(Advertising().ShowRewarded([&earned](bool answer) { earned = answer; }));
    EXPECT_EQ(earned, false);
}

TEST_F(Layer, ASecondRootDestroysItself) {
    Launch();
    const AdsManager* first = &Advertising();
    // Starts the layer a second time without ending the first. The steps give the newcomer time to
    // go, and neither the managers nor the launch count of the first may change.
    PvBootstrapper::ExecutePvManager({});
    Step(2);
    EXPECT_EQ(Node::FindAll<PvManager>().size(), 1u);
    EXPECT_EQ(&Advertising(), first);
    EXPECT_EQ(Root().GetPlayerLaunchCount(), 1);
}

TEST_F(Layer, DamagedStoredJsonReadsAsTheDefault) {
    Launch();
    Data().SetArray<int>("list", {4, 5});
    EXPECT_THAT(Data().GetArray<int>("list", "[1]"), ElementsAre(4, 5));
    // A list that breaks off, no text at all, and valid JSON that is no array: each gives the
    // default [1].
    for (const char* damaged : {"[4,", "", R"({"a":1})"}) {
        Data().SetString("list", damaged);
        EXPECT_THAT(Data().GetArray<int>("list", "[1]"), ElementsAre(1)) << damaged;
    }
}

TEST_F(Layer, ASampleIsDrawnOnceAndOnlyATestBuildForcesOne) {
    Configure(
        R"({ "ABVersion": 3, "ABSamples": [" red ", "blue"], "ABForcedSample": "forced", "activeLogs": ["GUResourceLoad"] })");
    Launch();
    const std::string drawn = Root().abTestingManager->GetPlayerSample();
    // substr(2) cuts the "3-" off the drawn sample. The question is thus put without the version
    // and with a stray space, and must still match.
    EXPECT_TRUE(Root().abTestingManager->IsPlayerSample(" " + drawn.substr(2)));
    std::set<std::string> seen;
    // Clears the stored sample before each draw. If the three outcomes are equally likely, the
    // chance that 60 draws miss one is below one in a billion. "control" comes on top of the two
    // configured names, and " red " loses its spaces.
    for (int draw = 0; draw < 60; ++draw) {
        ABTestingManager::SetSample(std::nullopt);
        ABTestingManager::GenerateSample();
        seen.insert(ABTestingManager::GetSample());
    }
    EXPECT_THAT(seen, ElementsAre("3-blue", "3-control", "3-red"));
    // An ordinary build stays silent, although activeLogs is configured.
    EXPECT_EQ(m_Log.Count("[AB Testing]") + m_Log.Count("Loader]"), 0);

    // A sample left over from version 2, while the configuration is at version 3. The test build
    // uses the forced one without storing it, so the ordinary launch after it finds "2-red" again.
    ABTestingManager::SetSample("2-red");
    Launch(true);
    EXPECT_EQ(m_Log.Count("[AB Testing] : 3-forced"), 1);
    EXPECT_EQ(m_Log.Count("[I18n] : 2 Engine::Document load !"), 1);
    Launch();
    EXPECT_EQ(Root().abTestingManager->GetPlayerSample(), "2-red");
    // The stored sample does contain "red", but it belongs to another version and must not match.
    EXPECT_FALSE(Root().abTestingManager->IsPlayerSampleContains("red"));
}

TEST_F(Layer, TheFirstRunChoosesTheLanguageAndTheBaseTableFillsGaps) {
    WriteContent("I18n/RU.data.json", R"({ "both": "own" })");
    WriteContent("I18nBase/RU.data.json", R"({ "both": "base", "gap": "filled" })");
    // Ukrainian leads to RU. The second launch runs on a German system and must keep that choice.
    SetSystemLanguage("uk_UA.UTF-8");
    Launch();
    SetSystemLanguage("de_DE");
    Launch();
    I18nManager& i18n = *Root().i18nManager;
    EXPECT_EQ(i18n.GetString("both"), "own");
    EXPECT_EQ(i18n.GetString("gap"), "filled");
    // A key that neither table holds is returned as it is, with one warning.
    EXPECT_EQ(i18n.GetString("none"), "none");
    EXPECT_EQ(m_Log.Count("Couldn't find the RU translation for \"none\""), 1);

    // DE has no table here, so even "gap" comes back as its own key. Stepping on from it leads to
    // RU, then EN.
    I18nManager::SetLanguage("DE");
    EXPECT_EQ(i18n.GetString("gap"), "gap");
    for (const char* next : {"RU", "EN"}) {
        i18n.NextLanguages();
        EXPECT_EQ(Data().GetLanguage(), next);
    }
}

TEST_F(Layer, TheDeepLinkReachesTheSessionWithoutARefusedId) {
    Launch();
    // The values arrive as text: "True" is read as true, "yes" as false.
    Root().mmpManager->attributionSdkManager->OnDeferredDeepLink({{"advertising_id", "7"},
                                                                  {"referrer", "friend"},
                                                                  {"clicked_sorvane_link", "True"},
                                                                  {"is_first_session", "yes"}});
    EXPECT_EQ(Analytics().GetSession().sorvane.advertising_id, "7");
    // The id was there a moment ago; once advertising is refused, the report must carry null in
    // its place and leave the referrer alone. Comparing the dump also fixes the order of the
    // fields.
    Data().SetGdprAds(false);
    EXPECT_EQ(
        Engine::Json::parse(Analytics().GetSessionJson())["sorvane"].dump(),
        R"({"is_init":true,"advertising_id":null,"ad_network":null,"campaign_id":null,"campaign_name":null,"site_id":null,)"
        R"("referrer":"friend","deferred_deeplink_url":null,"clicked_sorvane_link":true,"is_first_session":false})");
}

TEST_F(Advertisements, InterstitialsNeedArmingAndKeepTheirInterval) {
    Launch();
    int actions = 0;
    const auto request = [&](float delay) { return Advertising().ShowInterstitial([&actions] { ++actions; }, delay); };
    Time::SetScale(0.5f);
    RunFor(20.1f);
    // Refused, though 20 seconds have passed; the next request is granted. The action runs in any
    // case, so a caller can hang the game's progress on it.
    EXPECT_FALSE(request(0));
    EXPECT_EQ(actions, 1);

    // A delay puts up the cover first and the advertisement later. The action waits until the
    // advertisement is closed.
    EXPECT_TRUE(request(1));
    EXPECT_TRUE(Node::Find("AdCover"));
    EXPECT_FALSE(Advertising().IsInterstitialOrRewardedVisible());
    RunFor(2.1f);
    EXPECT_EQ(Time::Scale(), 0);
    CloseAd();
    // Closing restores the speed from before, 0.5, rather than 1.
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(actions, 2);
    EXPECT_FALSE(Node::Find("AdCover"));
    // The interval runs out between 19 and 20.1 seconds after the last advertisement.
    RunFor(19);
    EXPECT_FALSE(request(0));
    RunFor(1.1f);
    // With a negative delay the advertisement comes without a cover.
    EXPECT_TRUE(request(-1));
    EXPECT_FALSE(Node::Find("AdCover"));
}

TEST_F(Advertisements, ASecondRequestDoesNotTakeTheRewardOfTheFirst) {
    Launch();
    std::vector<std::string> answers;
    for (const char* name : {"first", "second"})
        Advertising().ShowRewarded(
            [&answers, name](bool earned) { answers.push_back(fmt::format("{} {}", name, earned)); });
    RunFor(5.1f);
    CloseAd();
    // A second close finds nothing open and must not answer anyone again.
    CloseAd();
    EXPECT_THAT(answers, ElementsAre("second false", "first true"));
}

TEST_F(Advertisements, TheBannerShowsWhenConfiguredAndAFailedLoadIsRetried) {
    Launch();
    EXPECT_FALSE(Node::Find("HouseBanner"));
    Configure(R"({ "AndroidBanner": "strip", "AndroidRewarded": "card", "activeLogs": ["AdMediation"] })");
    // A test build, so that the mediation lines counted below are logged.
    Launch(true);
    EXPECT_TRUE(Node::Find("HouseBanner"));
    EXPECT_EQ(Analytics().GetSession().events["banner_show"], 1);
    EXPECT_EQ(Analytics().GetSession().ads_banner.at(0).placement, "MY_BANNER_PLACEMENT");
    Advertising().HideBanner(true);
    EXPECT_FALSE(Node::Find("BannerBack"));

    // Reports a failed load by hand. The next load must follow about two seconds later: not yet
    // after 1.9, done after 2.1.
    Advertising().Mediation().EventsOf(AdFormat::Rewarded).LoadFailed.Raise();
    RunFor(1.9f);
    EXPECT_EQ(m_Log.Count("Rewarded loaded"), 1);
    RunFor(0.2f);
    EXPECT_EQ(m_Log.Count("Rewarded loaded"), 2);
}

} // namespace
} // namespace Plenvo
