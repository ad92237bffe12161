/// Runs the banner, the interstitials and the rewarded advertisements, and freezes the game under a full-screen one.
#pragma once

#include "publisher/BaseManager.h"
#include "publisher/platform/AdMediation.h"

namespace Plenvo {

enum class BooleanOverride { NoOverride, True, False };

class AdsManager : public BaseManager {
public:
    static void Describe(Engine::Type<AdsManager>& type);

    /// Shows an interstitial after `delai` seconds, behind a cover unless that is negative, and runs `action` when it
    /// closes. When none is due it runs `action` at once and answers false, as the first request of a run always does.
    bool ShowInterstitial(std::function<void()> action = {}, float delai = 0, bool force = false);
    /// `action` hears once whether the reward was earned; at once, when there is nothing to show.
    bool ShowRewarded(std::function<void(bool)> action);
    /// A rewarded advertisement was asked for while none was ready, so that the game can tell the player.
    Engine::Event<> RewardedUnavailable;
    void HideBanner(bool hide);
    /// Lets the player review their consent where that is asked for, and else opens the privacy policy.
    void DisplayGDPR();
    /// The web page that the settings name for the publisher's privacy policy; while they name none, the statement
    /// that ships with the game, in the game's language.
    static void OpenPrivacyPolicy();

    bool IsInterstitial(bool force = false) const;
    bool IsRewardBasedVideo() const;
    bool IsInterstitialOrRewardedVisible() const { return interstitialVisible || rewardedVisible; }
    float GetInterstitialDelay() const;
    /// Only some phones ask the player about tracking.
    static std::string GetAppTrackingStatus() { return {}; }

    void SetBannerTransparencyOverride(BooleanOverride value);
    void TimeScaleOff();
    void TimeScaleOn();
    void LoadInterstitial();
    void LoadRewardedAd();

    AdMediation& Mediation() const { return *m_Mediation; }

    void OnCreate() override;
    void OnUpdate(float delta) override;

    /// From 0 up, it replaces the configured interval.
    float delayInterstitialOverride = -1;
    BooleanOverride rewardedResetDelayOverride = BooleanOverride::NoOverride;
    // Reported with each analytics session.
    bool isConsentFlowShown = false;
    int consentFlowStatus = 0;

private:
    void InitMediation();
    void OnMediationInitialized(const AdMediation::Configuration& configuration);
    void InitBanner();
    void InitInterstitials();
    void InitRewarded();
    void KeepLoaded(AdFormat format, void (AdsManager::*load)());
    void RecordRevenue(AdFormat format);
    void PaintBanner(bool transparent);

    void OnInterstitialDisplayed();
    void OnInterstitialHidden();
    void OnRewardedDisplayed();
    void OnRewardedHidden();

    Ref<AdMediation> m_Mediation;
    Ref<Engine::Image> iInterstitial, iLoader, iBanner;

    AdMediation::Configuration m_Configuration;
    bool m_BannerEnabled = false, m_InterstitialEnabled = false, m_RewardedEnabled = false;
    BooleanOverride bannerTransparencyOverride = BooleanOverride::NoOverride;
    float m_SavedTimeScale = 1;

    std::function<void()> m_InterstitialAction;
    /// The seconds until the next interstitial is due.
    float delayInterstitial = 0;
    bool canDisplayInterstitial = false;
    bool interstitialVisible = false;

    std::function<void(bool)> m_RewardedAction;
    bool finishRewarded = false;
    bool rewardedVisible = false;
};

} // namespace Plenvo
