/// The back end that talks to an attribution service, and keeps what that knows of the player's origin.
#pragma once

#include "publisher/analytics/AppData.h"
#include "publisher/attribution/MmpBaseManager.h"
#include "publisher/platform/AttributionService.h"

namespace Plenvo {

class AttributionSdkManager : public MmpBaseManager {
public:
    static void Describe(Engine::Type<AttributionSdkManager>& type);

    void Init() override;
    void SendEvent(std::string_view eventName) override;
    void SetConsent(bool consent) override;
    void OnDeferredDeepLink(const AttributionService::DeepLink& data);
    const AttributionService& Service() const { return *m_Service; }

    void OnCreate() override;

    AttributionData attributionData;

private:
    Ref<AttributionService> m_Service;
    bool m_Open = false;
};

} // namespace Plenvo
