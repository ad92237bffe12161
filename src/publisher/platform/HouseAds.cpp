/*
 * Stands in for an advertising network with a card and a banner from the scene, raising the events
 * of the AdMediation interface. Load marks a unit as loaded, Show uses that up and opens the card,
 * OnUpdate counts down to a reward, and Close hides the card. The steps share m_Showing: while it
 * holds a format, IsReady is false for every format.
 */
#include "publisher/platform/HouseAds.h"

#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "engine/storage/Settings.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "publisher/PvManager.h"
#include "publisher/consent/GdprManager.h"

namespace Plenvo {

void HouseAds::Describe(Engine::Type<HouseAds>& type) {
    type.Field("card", &HouseAds::m_Card);
    type.Field("banner", &HouseAds::m_Banner);
    type.Field("waiting", &HouseAds::m_Waiting);
    type.Field("earned", &HouseAds::m_Earned);
    type.Field("countdown", &HouseAds::m_Countdown);
    type.Field("progress", &HouseAds::m_Progress);
    type.Field("seconds", &HouseAds::m_Seconds);
    type.Method("Close", &HouseAds::Close);
}

void HouseAds::Initialize(const Setup& setup) {
    m_Verbose = setup.verbose;
    Run(FinishInitializing());
}

Engine::Routine HouseAds::FinishInitializing() {
    // Without this wait Initialized could be raised inside Initialize, before a caller that
    // subscribes afterwards is listening.
    co_await Engine::NextFrame();
    Initialized.Raise({.countryCode = "", .consentFlowApplies = Engine::Settings::Get<bool>("publisher.consentFlow")});
}

void HouseAds::CreateBanner(std::string_view unitId, std::string_view placement) {
    // Stored before the call to Load, which raises Loaded before it returns.
    UnitOf(AdFormat::Banner).placement = placement;
    Load(AdFormat::Banner, unitId);
}

void HouseAds::SetBannerShown(bool shown) {
    // Only the change from hidden to shown counts as an impression, so this test has to come
    // before SetActive.
    if (shown && !m_Banner->IsActiveSelf())
        ReportImpression(AdFormat::Banner);
    m_Banner->SetActive(shown);
}

void HouseAds::Load(AdFormat format, std::string_view unitId) {
    UnitOf(format).id = unitId;
    UnitOf(format).loaded = true;
    Trace("loaded", format);
    EventsOf(format).Loaded.Raise();
}

void HouseAds::Show(AdFormat format) {
    if (!IsReady(format))
        return EventsOf(format).DisplayFailed.Raise();
    // One load is good for one showing; Load has to be called again before the next.
    UnitOf(format).loaded = false;
    m_Showing = format;
    // An interstitial starts at 0, so ShowCountdown hides both reward parts and OnUpdate leaves it
    // alone.
    m_SecondsLeft = format == AdFormat::Rewarded ? m_Seconds : 0;
    m_Card->SetActive(true);
    ShowCountdown();
    Trace("displayed", format);
    EventsOf(format).Displayed.Raise();
    ReportImpression(format);
}

void HouseAds::OnUpdate(float) {
    // Once the time is up the second test returns early, so a showing raises RewardReceived once.
    // Closing the card sooner empties m_Showing, and no reward follows.
    if (m_Showing != AdFormat::Rewarded || m_SecondsLeft <= 0)
        return;
    m_SecondsLeft -= Engine::Time::UnscaledDelta();
    ShowCountdown();
    if (m_SecondsLeft <= 0)
        EventsOf(AdFormat::Rewarded).RewardReceived.Raise();
}

void HouseAds::ShowCountdown() {
    m_Waiting->SetActive(m_SecondsLeft > 0);
    m_Earned->SetActive(m_SecondsLeft <= 0 && m_Showing == AdFormat::Rewarded);
    // Rounded up, so 4.2 seconds left show as 5.
    m_Countdown->SetNumber(std::lround(std::ceil(m_SecondsLeft)));
    // With 2 of 5 seconds left the bar is filled to 0.6.
    m_Progress->SetFill(1 - m_SecondsLeft / m_Seconds);
}

void HouseAds::Close() {
    // Emptied before Hidden is raised, so a handler can already show another loaded advertisement,
    // and a second call finds nothing to close.
    const std::optional<AdFormat> format = std::exchange(m_Showing, std::nullopt);
    if (!format)
        return;
    m_Card->SetActive(false);
    Trace("hidden", *format);
    EventsOf(*format).Hidden.Raise();
}

void HouseAds::ReportImpression(AdFormat format) {
    const Unit& unit = UnitOf(format);
    EventsOf(format).RevenuePaid.Raise({.revenue = 0,
                                        .networkName = "house",
                                        .unitId = unit.id,
                                        .networkPlacement = "",
                                        .placement = unit.placement,
                                        .creativeId = "card"});
}

void HouseAds::ShowConsentDialog() { PvManager::instance->gdprManager->Show(); }

void HouseAds::ShowDebugger() {
    for (const AdFormat format : AdFormats)
        Engine::Log::Message("[HouseAds] debugger: {} \"{}\" is {}", Engine::EnumName(format), UnitOf(format).id,
                             UnitOf(format).loaded ? "loaded" : "not loaded");
}

void HouseAds::Trace(std::string_view what, AdFormat format) const {
    if (m_Verbose)
        Engine::Log::Message("[HouseAds] {} {}", Engine::EnumName(format), what);
}

} // namespace Plenvo
