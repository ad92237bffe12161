/// Records each session, from a start or resume to the next pause or quit, and posts it if the player allows that.
#pragma once

#include "publisher/BaseManager.h"
#include "publisher/analytics/AppData.h"

namespace Plenvo {

class AnalyticsManager : public BaseManager {
public:
    void OnGameStarted(int level);
    void OnGameFinished(bool win, float score);

    void AddEvent(const std::string& key, int amount = 1) { GetSession().events[key] += amount; }
    /// The keys are 0 to 15; any other is ignored.
    void AddCustomEvent(int key, int amount);
    void InterstitialShow() { AddEvent("interstitial_show"); }
    void InterstitialClick() { AddEvent("interstitial_click"); }
    void RewardedShow() { AddEvent("rewarded_show"); }
    void RewardedClick() { AddEvent("rewarded_click"); }
    void BannerShow() { AddEvent("banner_show"); }
    void BannerClick() { AddEvent("banner_click"); }
    void InAppBought(std::string id, float price, std::string isoCountryCode);

    /// Opens a session if none is open.
    SessionData& GetSession();
    std::string GetAppJson() const { return ToJson(m_App); }
    std::string GetSessionJson() { return ToJson(GetSession()); }

    float GetFps() const { return Span{m_NoAds.seconds + m_Ads.seconds, m_NoAds.frames + m_Ads.frames}.Rate(); }
    float GetFpsNoAds() const { return m_NoAds.Rate(); }
    float GetFpsAds() const { return m_Ads.Rate(); }

    static std::string GetUrlEmpty(std::string_view action);
    /// The milliseconds of game time since `t`.
    static int GetPlaytime(double t);
    static std::string GetMMP();
    static std::string CreateGUIDV4();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float delta) override;

private:
    /// The frames at the start that count as loading.
    static constexpr int TIME_LOAD_NB = 10;

    struct Span {
        double seconds = 0;
        int frames = 0;

        int WholeSeconds() const;
        float Rate() const;
    };

    void OnQuit() override;
    void OnPauseChanged(bool paused);
    void CompleteSession();
    void EndSession();

    AppData m_App;
    /// The session's last game is still running.
    bool m_GameOpen = false;
    double m_SessionStart = 0, m_GameStart = 0;

    Span m_Load, m_NoAds, m_Ads;
    /// None after a pause, which the next frame spans and must not count.
    std::optional<double> m_LastFrameTime;
};

} // namespace Plenvo
