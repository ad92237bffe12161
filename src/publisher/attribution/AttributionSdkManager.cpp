/*
 * Drives one attribution service and turns its deferred deep link into attributionData. Init opens
 * the service, hands over the stored consent, connects, and then asks for the link, which arrives
 * in OnDeferredDeepLink. Until m_Open is set, events and changes of consent are dropped.
 */
#include "publisher/attribution/AttributionSdkManager.h"

#include "engine/base/Text.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Type.h"
#include "engine/storage/Settings.h"
#include "publisher/PvManager.h"
#include "publisher/ads/AdsManager.h"
#include "publisher/analytics/RequestManager.h"
#include "publisher/store/PvDataManager.h"

namespace Plenvo {

namespace {

// Pairs a key of the deep link with the member that takes its text. A new text member needs a row
// here to be filled.
constexpr std::pair<std::string_view, std::optional<std::string> AttributionData::*> DeepLinkTexts[] = {
    {"advertising_id", &AttributionData::advertising_id},
    {"ad_network", &AttributionData::ad_network},
    {"campaign_id", &AttributionData::campaign_id},
    {"campaign_name", &AttributionData::campaign_name},
    {"site_id", &AttributionData::site_id},
    {"referrer", &AttributionData::referrer},
    {"deferred_deeplink_url", &AttributionData::deferred_deeplink_url},
};

constexpr std::pair<std::string_view, bool AttributionData::*> DeepLinkFlags[] = {
    {"clicked_sorvane_link", &AttributionData::clicked_sorvane_link},
    {"is_first_session", &AttributionData::is_first_session},
};

} // namespace

void AttributionSdkManager::Describe(Engine::Type<AttributionSdkManager>& type) {
    type.Field("service", &AttributionSdkManager::m_Service);
}

// The end of a pause calls Init too, which does nothing once the service is open.
void AttributionSdkManager::OnCreate() {
    MmpBaseManager::OnCreate();
    Engine::Application::PauseChanged().Subscribe(this, [this](bool paused) {
        if (!paused)
            Init();
    });
}

// m_Open is set first, because SetConsent would otherwise drop the consent that has to reach the
// service before Connect.
void AttributionSdkManager::Init() {
    if (std::exchange(m_Open, true))
        return;
    m_Service->Open(Engine::Settings::Get<std::string>("publisher.attributionKey"), RequestManager::GetDeviceKey());
    SetConsent(PvMANAGER->dataManager->GetGdprAnalytics());
    m_Service->Connect();
    m_Service->RequestDeferredDeepLink([self = Ref(this)](const AttributionService::DeepLink& data) {
        if (self)
            self->OnDeferredDeepLink(data);
    });
    m_Service->SubscribeToRevenue(PvMANAGER->adsManager->Mediation());
}

void AttributionSdkManager::SendEvent(std::string_view eventName) {
    if (m_Open)
        m_Service->SendEvent(eventName);
}

void AttributionSdkManager::SetConsent(bool consent) {
    if (m_Open)
        m_Service->SetOptedIn(consent);
}

// Even an empty link sets is_init. A key that is absent leaves its member unchanged; for a flag,
// "True" counts as true and "1" as false.
void AttributionSdkManager::OnDeferredDeepLink(const AttributionService::DeepLink& data) {
    attributionData.is_init = true;
    for (const auto& [key, member] : DeepLinkTexts)
        if (const auto entry = data.find(key); entry != data.end())
            attributionData.*member = entry->second;
    for (const auto& [key, member] : DeepLinkFlags)
        if (const auto entry = data.find(key); entry != data.end())
            attributionData.*member = Engine::Lowered(entry->second) == "true";
}

} // namespace Plenvo
