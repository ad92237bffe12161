/*
 * Registers itself with the shared manager on creation and, with an app id configured, activates
 * the app at the service, after initializing that if need be.
 */
#include "publisher/SocialSdkManager.h"

#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "publisher/PvManager.h"
#include "publisher/platform/SocialService.h"

namespace Plenvo {

void SocialSdkManager::Describe(Engine::Type<SocialSdkManager>& type) {
    type.Field("service", &SocialSdkManager::m_Service);
}

void SocialSdkManager::OnCreate() {
    BaseManager::OnCreate();
    PvMANAGER->socialSdkManager = this;
    if (PvMANAGER->pvConfig.SocialAppId.empty())
        return PvConfig::LogWarning(fmt::format("[{}] not init", m_Service->Name()));

    // One function serves both the ready service and the callback of Initialize, so it asks again
    // whether the start worked, and it holds the service instead of `this`.
    const auto activate = [service = m_Service] {
        if (service->IsInitialized())
            service->ActivateApp();
        else
            Engine::Log::Message("Failed to Initialize the {} SDK", service->Name());
    };
    if (m_Service->IsInitialized())
        activate();
    else
        m_Service->Initialize(activate, [](bool gameShown) { Engine::Time::SetScale(gameShown ? 1 : 0); });
}

} // namespace Plenvo
