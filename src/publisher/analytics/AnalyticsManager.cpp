/*
 * Keeps one session record inside the app record and fills it from the game, the advertisements
 * and the purchases. GetSession opens the session on demand, so events may arrive in any order. A
 * pause or quit completes the totals, posts the record if analytics are allowed, and discards it;
 * a resume opens the next. Meanwhile OnUpdate sorts the frames into loading, advertisement and
 * play time, from which the durations and frame rates come.
 */
#include "publisher/analytics/AnalyticsManager.h"

#include "engine/base/Time.h"
#include "engine/runtime/Application.h"
#include "publisher/PvManager.h"
#include "publisher/ads/AdsManager.h"
#include "publisher/analytics/RequestManager.h"
#include "publisher/attribution/MmpManager.h"
#include "publisher/platform/Device.h"
#include "publisher/store/PvDataManager.h"

#include <cmath>
#include <random>

namespace Plenvo {

using Engine::Time;

namespace {

constexpr int CustomEvents = 16;

} // namespace

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int AnalyticsManager::Span::WholeSeconds() const { return static_cast<int>(std::nearbyint(seconds)); }
float AnalyticsManager::Span::Rate() const {
    // 90 frames in 1.5 seconds give 60; a span without time gives 0 instead of a division by zero.
    return seconds > 0 ? static_cast<float>(std::nearbyint(frames / seconds)) : 0;
}

void AnalyticsManager::OnCreate() {
    BaseManager::OnCreate();
    PvMANAGER->analyticsManager = this;
    m_LastFrameTime = Time::RealNow();
}

void AnalyticsManager::OnStart() {
    m_App.device_key = RequestManager::GetDeviceKey();
    m_App.device_platform = RequestManager::GetPlatform();
    m_App.device_advertising_id = RequestManager::GetAdvertisingId();
    m_App.device_model = Device::Model();
    m_App.device_os_version = Device::OperatingSystem();
    m_App.device_memory_size = Device::MemoryMegabytes();
    m_App.device_processor_count = Device::ProcessorCount();
    m_App.device_processor_frequency = Device::ProcessorMegahertz();
    m_App.device_processor_type = Device::ProcessorType();
    m_App.game_key = RequestManager::GetGameKey();
    m_App.game_version = RequestManager::GetGameVersion();
    m_App.game_ab_testing = RequestManager::GetGameAbTesting();
    m_App.sdk_version = PvConfig::VERSION;
    GetSession();
    Engine::Application::PauseChanged().Subscribe(this, &AnalyticsManager::OnPauseChanged);
}

void AnalyticsManager::OnUpdate(float) {
    // The real clock, since the frame's own length is capped and would hide a slow machine.
    const std::optional<double> last = std::exchange(m_LastFrameTime, Time::RealNow());
    if (!last)
        return;
    // The first ten frames count as loading even if an advertisement is visible.
    Span& span = m_Load.frames < TIME_LOAD_NB                               ? m_Load
                 : PvMANAGER->adsManager->IsInterstitialOrRewardedVisible() ? m_Ads
                                                                            : m_NoAds;
    span.seconds += Time::RealNow() - *last;
    ++span.frames;
}

void AnalyticsManager::OnQuit() {
    BaseManager::OnQuit();
    EndSession();
}

void AnalyticsManager::OnPauseChanged(bool paused) {
    // Cleared on pause and on resume alike, so the time away is not measured as one very long
    // frame.
    m_LastFrameTime.reset();
    if (paused)
        EndSession();
    else
        GetSession();
}

SessionData& AnalyticsManager::GetSession() {
    if (!m_App.session) {
        SessionData& session = m_App.session.emplace();
        m_SessionStart = Time::Now();
        session.key = CreateGUIDV4();
        session.bundleID = PvMANAGER->app.identifier;
        session.mmp = GetMMP();
        session.mediation = "QUENDRAL";
    }
    // Copied on each call, since the attribution may arrive or change after the session was
    // opened. The copy brings the advertising id back, so it has to be removed again while the
    // player does not allow it.
    m_App.session->sorvane = PvMANAGER->mmpManager->attributionSdkManager->attributionData;
    if (!PvMANAGER->dataManager->GetGdprAds())
        m_App.session->sorvane.advertising_id.reset();
    return *m_App.session;
}

void AnalyticsManager::OnGameStarted(int level) {
    SessionData& session = GetSession();
    // A game that is still open gets its playtime but no result, and stays in `nb_start`. That
    // field counts the games without a result: two starts and one win leave `nb_start` 1 and
    // `nb_win` 1.
    if (m_GameOpen)
        session.games.back().playtime = GetPlaytime(m_GameStart);
    session.games.push_back({.level = level});
    ++session.nb_start;
    m_GameOpen = true;
    m_GameStart = Time::Now();
}

void AnalyticsManager::OnGameFinished(bool win, float score) {
    // Without an open game there may be no last entry to write to. This also covers a game that a
    // pause interrupted, since EndSession closes it and the new session does not know it.
    if (!std::exchange(m_GameOpen, false))
        return;
    SessionData& session = GetSession();
    GameData& game = session.games.back();
    game.score = score;
    game.playtime = GetPlaytime(m_GameStart);
    game.status = win ? "WIN" : "LOSE";
    --session.nb_start;
    ++(win ? session.nb_win : session.nb_lose);
}

void AnalyticsManager::AddCustomEvent(int key, int amount) {
    if (key >= 0 && key < CustomEvents)
        AddEvent(fmt::format("custom_event_{}", key), amount);
}

void AnalyticsManager::InAppBought(std::string id, float price, std::string isoCountryCode) {
    GetSession().inApps.push_back({std::move(id), price, std::move(isoCountryCode)});
}

void AnalyticsManager::CompleteSession() {
    // Read again, so that the post carries the present id and not the one from the start.
    m_App.device_advertising_id = RequestManager::GetAdvertisingId();
    SessionData& session = GetSession();
    session.is_first = PvMANAGER->IsFirstTimeAppLaunched();
    session.is_consent_flow_shown = PvMANAGER->adsManager->isConsentFlowShown;
    session.consent_flow_status = PvMANAGER->adsManager->consentFlowStatus;
    session.playtime = GetPlaytime(m_SessionStart);
    session.time_load = m_Load.WholeSeconds();
    session.time_ads = m_Ads.WholeSeconds();
    session.time_no_ads = m_NoAds.WholeSeconds();
    session.fps = static_cast<int>(GetFps());
    session.fps_ads = static_cast<int>(GetFpsAds());
    session.fps_no_ads = static_cast<int>(GetFpsNoAds());
    session.app_tracking_status = AdsManager::GetAppTrackingStatus();
    // A last game without a playtime is taken as still running and gets the time up to now.
    if (!session.games.empty() && session.games.back().playtime == 0)
        session.games.back().playtime = GetPlaytime(m_GameStart);
}

void AnalyticsManager::EndSession() {
    // Consent is asked at the end, so the latest choice decides; without it the session is dropped
    // unsent.
    if (m_App.session && PvMANAGER->dataManager->GetGdprAnalytics()) {
        CompleteSession();
        PvMANAGER->requestManager->SendPost(GetUrlEmpty("session"), GetAppJson());
    }
    m_App.session.reset();
    m_GameOpen = false;
}

std::string AnalyticsManager::GetUrlEmpty(std::string_view action) {
    return RequestManager::GetUrlEmpty(fmt::format("analytics/{}", action));
}

// 12.5 seconds give 12500. An int holds about 24 days of milliseconds.
int AnalyticsManager::GetPlaytime(double t) { return static_cast<int>((Time::Now() - t) * 1000); }

std::string AnalyticsManager::GetMMP() { return PvMANAGER->pvConfig.UseAttributionSdk ? "SORVANE" : ""; }

std::string AnalyticsManager::CreateGUIDV4() {
    // Not the game's seeded stream: two runs of one seed are still two sessions.
    std::random_device random;
    // The fixed 4 marks a version 4 identifier, and 0x8000 with 14 random bits keeps the fourth
    // group between 8000 and bfff, as the standard's variant asks.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", random(), random() & 0xffff, random() & 0xfff,
                       0x8000 | (random() & 0x3fff), random() & 0xffff, random());
}

} // namespace Plenvo
