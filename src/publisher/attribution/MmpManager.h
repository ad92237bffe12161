/// The attribution hub: it passes the milestone events on to each back end.
#pragma once

#include "publisher/attribution/AttributionSdkManager.h"

namespace Plenvo {

class MmpManager : public BaseManager {
public:
    static void Describe(Engine::Type<MmpManager>& type);

    /// Called once the advertising has started. Events that come earlier are dropped.
    void Init();
    void SendEvent(std::string_view eventName);
    void SetConsent(bool consent);

    void OnCreate() override;

    Engine::Event<> OnMmpsInit;
    Ref<AttributionSdkManager> attributionSdkManager;

private:
    std::vector<Ref<MmpBaseManager>> _mmps;
};

} // namespace Plenvo
