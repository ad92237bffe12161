/*
 * Starts the mediation when at least one ad unit is configured and, once that reports ready, sets
 * up the configured formats. KeepLoaded keeps the two full-screen formats in stock. Their Show
 * methods store the caller's action, and the Hidden handlers run it after restoring the game's
 * time and requesting the next load. The interstitial countdown is shared: OnUpdate lowers it, and
 * closing an interstitial, or a rewarded advertisement where so configured, sets it back. Clicks,
 * displays and revenue go to analytics.
 */
#include "publisher/ads/AdsManager.h"

#include "engine/base/Time.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Type.h"
#include "engine/storage/Settings.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/Image.h"
#include "publisher/PvManager.h"
#include "publisher/analytics/AnalyticsManager.h"
#include "publisher/analytics/RequestManager.h"
#include "publisher/attribution/MmpManager.h"
#include "publisher/store/PvDataManager.h"

namespace Plenvo {

using Engine::Settings;
using Engine::Time;

namespace {

constexpr float ReloadSeconds = 2;
constexpr float LoaderDegreesPerSecond = -270;
constexpr std::string_view NotInitialized = "[Ads] not init";
/// A page of this folder for each language.
constexpr std::string_view PrivacyStatement = "Publisher/Privacy/";

const PvConfig& Config() { return PvManager::instance->pvConfig; }
AnalyticsManager* Analytics() { return PvManager::instance->analyticsManager; }

// An override wins over the configuration in both directions: configured true with False gives
// false, while NoOverride leaves it true.
bool Decide(bool configured, BooleanOverride override) {
    return override == BooleanOverride::NoOverride ? configured : override == BooleanOverride::True;
}

} // namespace

void AdsManager::Describe(Engine::Type<AdsManager>& type) {
    type.Field("mediation", &AdsManager::m_Mediation);
    type.Field("iInterstitial", &AdsManager::iInterstitial);
    type.Field("iLoader", &AdsManager::iLoader);
    type.Field("iBanner", &AdsManager::iBanner);
    type.Field("isConsentFlowShown", &AdsManager::isConsentFlowShown);
    type.Field("consentFlowStatus", &AdsManager::consentFlowStatus);
}

void AdsManager::OnCreate() {
    BaseManager::OnCreate();
    PvMANAGER->adsManager = this;
    iBanner->GetNode().SetActive(false);
    iInterstitial->GetNode().SetActive(false);
    // One unit id is enough to start the mediation, since the formats without one are passed over
    // later.
    if (Config().AndroidBanner.empty() && Config().AndroidInterstitial.empty() && Config().AndroidRewarded.empty())
        PvConfig::LogWarning(NotInitialized);
    else
        InitMediation();
}

void AdsManager::OnUpdate(float delta) {
    // Unscaled time keeps the countdown running while the game is frozen. It may end a little
    // below zero, which IsInterstitial also takes as due.
    if (delayInterstitial > 0)
        delayInterstitial -= Time::UnscaledDelta();
    // The angle follows the frame's length, so the speed does not depend on the frame rate: a
    // delta of 0.1 turns the loader by -27 degrees.
    if (Node& loader = iLoader->GetNode(); loader.IsActive())
        loader.SetLocalRotation(loader.LocalRotation() *
                                glm::angleAxis(glm::radians(LoaderDegreesPerSecond * delta), Engine::Axis::Forward));
}

void AdsManager::InitMediation() {
    // Subscribed before the start, so that the event is not missed even if it is raised during
    // Initialize.
    m_Mediation->Initialized.Subscribe(this, &AdsManager::OnMediationInitialized);
    m_Mediation->Initialize({.key = Settings::Get<std::string>("publisher.mediationKey"),
                             .userId = RequestManager::GetDeviceKey(),
                             .verbose = Config().Logs(PvLogCategories::AdMediation)});
}

void AdsManager::OnMediationInitialized(const AdMediation::Configuration& configuration) {
    // Stored first, because the revenue records take their country code from it and DisplayGDPR
    // asks it whether the consent flow applies.
    m_Configuration = configuration;
    PvMANAGER->mmpManager->Init();
    m_Mediation->SetAgeRestricted(false);
    if (Config().UseBanners)
        InitBanner();
    if (!Config().AndroidInterstitial.empty())
        InitInterstitials();
    if (!Config().AndroidRewarded.empty())
        InitRewarded();
}

// Makes the first request and repeats it after failures. A failed load waits two seconds, so that
// a phone without a connection does not ask without pause; a failed display loads again at once.
// After a normal showing it is the Hidden handler that loads the next one.
void AdsManager::KeepLoaded(AdFormat format, void (AdsManager::*load)()) {
    AdMediation::FormatEvents& events = m_Mediation->EventsOf(format);
    events.LoadFailed.Subscribe(this, [this, load] { CallAfter(ReloadSeconds, std::bind_front(load, this)); });
    events.DisplayFailed.Subscribe(this, load);
    (this->*load)();
}

void AdsManager::RecordRevenue(AdFormat format) {
    m_Mediation->EventsOf(format).RevenuePaid.Subscribe(this, [this, format](const AdImpression& impression) {
        // The session is fetched for each payment and not captured, since a pause ends it and a
        // kept reference would dangle.
        SessionData& session = Analytics()->GetSession();
        std::vector<AdData>& records = format == AdFormat::Banner         ? session.ads_banner
                                       : format == AdFormat::Interstitial ? session.ads_interstitial
                                                                          : session.ads_rewarded;
        records.push_back({static_cast<float>(impression.revenue), m_Configuration.countryCode, impression.networkName,
                           impression.unitId, impression.networkPlacement, impression.placement,
                           impression.creativeId});
    });
}

// Calls must alternate with TimeScaleOn: a second one in a row would save the scale 0, and the
// game would then stay frozen.
void AdsManager::TimeScaleOff() {
    m_SavedTimeScale = Time::Scale();
    Time::SetScale(0);
}

void AdsManager::TimeScaleOn() { Time::SetScale(m_SavedTimeScale); }

void AdsManager::DisplayGDPR() {
    if (m_Configuration.consentFlowApplies)
        m_Mediation->ShowConsentDialog();
    else
        OpenPrivacyPolicy();
}

void AdsManager::OpenPrivacyPolicy() {
    using Engine::Application, Engine::Localization;
    // The order is the configured address, then the page in the game's language, then, when
    // OpenPage answers false, the page in the default language.
    if (const std::string address = Settings::Get<std::string>("links.privacyPolicy"); !address.empty())
        Application::OpenUrl(address);
    else if (!Application::OpenPage(fmt::format("{}{}", PrivacyStatement, Localization::Language())))
        Application::OpenPage(fmt::format("{}{}", PrivacyStatement, Localization::DefaultLanguage));
}

// The banner

void AdsManager::InitBanner() {
    PaintBanner(Config().TransparentBannerBackground);
    if (Config().AndroidBanner.empty())
        return;
    // Must be set before HideBanner below, which refuses to act while it is false.
    m_BannerEnabled = true;
    AdMediation::FormatEvents& events = m_Mediation->EventsOf(AdFormat::Banner);
    events.Clicked.Subscribe(Analytics(), &AnalyticsManager::BannerClick);
    events.Loaded.Subscribe(Analytics(), &AnalyticsManager::BannerShow);
    RecordRevenue(AdFormat::Banner);
    m_Mediation->CreateBanner(Config().AndroidBanner, "MY_BANNER_PLACEMENT");
    HideBanner(false);
}

void AdsManager::HideBanner(bool hide) {
    if (!m_BannerEnabled)
        return PvConfig::LogWarning(NotInitialized);
    m_Mediation->SetBannerShown(!hide);
    iBanner->GetNode().SetActive(!hide);
    // Nothing that the player needs may lie under the banner.
    Engine::Rect& banner = Engine::Rect::Of(iBanner->GetNode());
    banner.FollowAnchor();
    // The banner's top edge is divided by the canvas scale to get canvas units: an edge at 150
    // with a factor of 3 keeps 50 free. A hidden banner gives the space back.
    Engine::Ui::KeepBottomFree(hide ? 0 : banner.ScreenBounds().max.y / Engine::Canvas::ScaleFactor());
}

void AdsManager::SetBannerTransparencyOverride(BooleanOverride value) {
    bannerTransparencyOverride = value;
    PaintBanner(Decide(Config().TransparentBannerBackground, bannerTransparencyOverride));
}

void AdsManager::PaintBanner(bool transparent) {
    // The level serves for the colour and the alpha alike, so the background is either opaque
    // white or wholly clear.
    const float level = transparent ? 0 : 1;
    iBanner->SetColor({level, level, level, level});
}

// Interstitials

void AdsManager::InitInterstitials() {
    m_InterstitialEnabled = true;
    // The countdown starts full, so an unforced interstitial has to wait one interval from here.
    delayInterstitial = GetInterstitialDelay();
    AdMediation::FormatEvents& events = m_Mediation->EventsOf(AdFormat::Interstitial);
    events.Displayed.Subscribe(this, &AdsManager::OnInterstitialDisplayed);
    // Nothing else would ever lift the cover.
    events.DisplayFailed.Subscribe(this, [this] { iInterstitial->GetNode().SetActive(false); });
    events.Clicked.Subscribe(Analytics(), &AnalyticsManager::InterstitialClick);
    events.Hidden.Subscribe(this, &AdsManager::OnInterstitialHidden);
    RecordRevenue(AdFormat::Interstitial);
    KeepLoaded(AdFormat::Interstitial, &AdsManager::LoadInterstitial);
}

void AdsManager::LoadInterstitial() { m_Mediation->Load(AdFormat::Interstitial, Config().AndroidInterstitial); }

float AdsManager::GetInterstitialDelay() const {
    // An override of 0 counts and removes the wait; the default of -1 leaves the configured
    // interval in place.
    return delayInterstitialOverride >= 0 ? delayInterstitialOverride : Config().InterstitialInterval;
}

bool AdsManager::IsInterstitial(bool force) const {
    // `force` skips the countdown only. The advertisement must still be loaded, and an earlier
    // request must have been refused.
    return canDisplayInterstitial && m_InterstitialEnabled && (delayInterstitial <= 0 || force) &&
           m_Mediation->IsReady(AdFormat::Interstitial);
}

bool AdsManager::ShowInterstitial(std::function<void()> action, float delai, bool force) {
    if (!IsInterstitial(force)) {
        // Any refusal opens the gate for later requests. This is why even a forced first request
        // shows nothing.
        canDisplayInterstitial = true;
        if (action)
            action();
        return false;
    }
    // With `delai` at 2 the cover stands for two seconds before the advertisement; at 0 both come
    // at once; at -1 there is neither cover nor wait.
    iInterstitial->GetNode().SetActive(delai >= 0);
    // Kept before Show is called, because OnInterstitialHidden takes it from here.
    m_InterstitialAction = std::move(action);
    const auto show = [this] { m_Mediation->Show(AdFormat::Interstitial); };
    if (delai > 0)
        CallAfter(delai, show);
    else
        show();
    return true;
}

void AdsManager::OnInterstitialDisplayed() {
    // The counts rise here and not in ShowInterstitial, so a request that never reaches the screen
    // is not counted.
    interstitialVisible = true;
    TimeScaleOff();
    Analytics()->InterstitialShow();
    PvMANAGER->dataManager->IncrementInterstitialsNb();
}

void AdsManager::OnInterstitialHidden() {
    interstitialVisible = false;
    TimeScaleOn();
    LoadInterstitial();
    iInterstitial->GetNode().SetActive(false);
    // The action is taken out before it runs, so it runs once and may store a new one by asking
    // for another advertisement. Time and cover are restored by then, so it finds the game
    // running.
    if (const auto action = std::exchange(m_InterstitialAction, nullptr))
        action();
    delayInterstitial = GetInterstitialDelay();
}

// Rewarded advertisements

void AdsManager::InitRewarded() {
    m_RewardedEnabled = true;
    AdMediation::FormatEvents& events = m_Mediation->EventsOf(AdFormat::Rewarded);
    events.Displayed.Subscribe(this, &AdsManager::OnRewardedDisplayed);
    // This only notes the reward; the caller hears of it in OnRewardedHidden, once the game runs
    // again.
    events.RewardReceived.Subscribe(this, [this] { finishRewarded = true; });
    events.Clicked.Subscribe(Analytics(), &AnalyticsManager::RewardedClick);
    events.Hidden.Subscribe(this, &AdsManager::OnRewardedHidden);
    RecordRevenue(AdFormat::Rewarded);
    KeepLoaded(AdFormat::Rewarded, &AdsManager::LoadRewardedAd);
}

void AdsManager::LoadRewardedAd() { m_Mediation->Load(AdFormat::Rewarded, Config().AndroidRewarded); }

bool AdsManager::IsRewardBasedVideo() const { return m_RewardedEnabled && m_Mediation->IsReady(AdFormat::Rewarded); }

bool AdsManager::ShowRewarded(std::function<void(bool)> action) {
    // A refused request must not take the reward of the advertisement that is on screen.
    if (!IsRewardBasedVideo()) {
        RewardedUnavailable.Raise();
        if (action)
            action(false);
        return false;
    }
    m_RewardedAction = std::move(action);
    // Cleared for each showing, or a reward earned earlier would pay for an advertisement that is
    // closed early.
    finishRewarded = false;
    m_Mediation->Show(AdFormat::Rewarded);
    return true;
}

void AdsManager::OnRewardedDisplayed() {
    rewardedVisible = true;
    TimeScaleOff();
    Analytics()->RewardedShow();
    PvMANAGER->dataManager->IncrementRewardedsNb();
}

void AdsManager::OnRewardedHidden() {
    rewardedVisible = false;
    TimeScaleOn();
    LoadRewardedAd();
    if (const auto action = std::exchange(m_RewardedAction, nullptr))
        action(finishRewarded);
    // Where this is on, a rewarded advertisement also postpones the next interstitial: with an
    // interval of 30, one due in 5 seconds is due in 30 again.
    if (Decide(Config().rewardedResetDelay, rewardedResetDelayOverride))
        delayInterstitial = GetInterstitialDelay();
}

} // namespace Plenvo
