/*
 * Fans calls out to the back ends in _mmps, which OnCreate fills according to the configuration;
 * with an empty list, events and consent go nowhere.
 */
#include "publisher/attribution/MmpManager.h"

#include "engine/scene/Type.h"
#include "publisher/PvManager.h"

namespace Plenvo {

void MmpManager::Describe(Engine::Type<MmpManager>& type) {
    type.Field("attributionSdkManager", &MmpManager::attributionSdkManager);
    type.Event("OnMmpsInit", &MmpManager::OnMmpsInit);
}

void MmpManager::OnCreate() {
    BaseManager::OnCreate();
    PvMANAGER->mmpManager = this;
    if (PvMANAGER->pvConfig.UseAttributionSdk)
        _mmps.emplace_back(attributionSdkManager);
}

// OnMmpsInit is raised after the last back end's Init, and also when there is none, so listeners
// need not know the configuration.
void MmpManager::Init() {
    for (const Ref<MmpBaseManager>& backEnd : _mmps) {
        backEnd->GetNode().SetActive(true);
        backEnd->Init();
    }
    OnMmpsInit.Raise();
}

void MmpManager::SendEvent(std::string_view eventName) {
    for (const Ref<MmpBaseManager>& backEnd : _mmps)
        backEnd->SendEvent(eventName);
}

void MmpManager::SetConsent(bool consent) {
    for (const Ref<MmpBaseManager>& backEnd : _mmps)
        backEnd->SetConsent(consent);
}

} // namespace Plenvo
