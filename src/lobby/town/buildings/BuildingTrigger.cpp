/*
 * A trigger hands its place and a callback to its camera transition, and the scene changes when
 * that callback runs, not when the tap arrives. The activator passes over a list of triggers, at
 * start if so configured, and switches their titles and flags. StartTransition does not consult
 * that flag.
 */
#include "lobby/town/buildings/BuildingTrigger.h"

#include "engine/scene/Type.h"
#include "lobby/town/cameras/CameraToZoneTransition.h"
#include "scenes/ResetScene.h"

namespace Quoril {

void BuildingTrigger::Describe(Engine::Type<BuildingTrigger>& type) {
    type.Field("_place", &BuildingTrigger::_place);
    type.Field("_transitionCamera", &BuildingTrigger::_transitionCamera);
    type.Field("_connectedTitle", &BuildingTrigger::_connectedTitle);
    type.Field("_connectedScene", &BuildingTrigger::_connectedScene);
    type.Event("TransitionStarted", &BuildingTrigger::TransitionStarted);
    type.Method("Activate", &BuildingTrigger::Activate);
    type.Method("Deactivate", &BuildingTrigger::Deactivate);
    type.Method("StartTransition", &BuildingTrigger::StartTransition);
    type.Method("ChangeScene", &BuildingTrigger::ChangeScene);
}

void BuildingTrigger::SetActive(bool active) {
    _isActive = active;
    // The title is optional; the flag is kept even for a building without one.
    if (_connectedTitle)
        _connectedTitle->SetActive(active);
}

void BuildingTrigger::StartTransition() {
    // The flight outlasts this call, so the callback tests its Ref before it uses the trigger.
    const auto arrive = [self = Ref<BuildingTrigger>(this)] {
        if (self)
            self->ChangeScene();
    };
    // The transition refuses while its camera is already flying. Then the event is not raised, and
    // no scene change follows from this call.
    if (_transitionCamera->StartMovingCamera(*_place, arrive))
        TransitionStarted.Raise();
}

void BuildingTrigger::ChangeScene() { ResetScene::LoadLevel(_connectedScene, true); }

void BuildingTriggersActivator::Describe(Engine::Type<BuildingTriggersActivator>& type) {
    type.Field("_triggers", &BuildingTriggersActivator::_triggers);
    type.Field("_activateOnStart", &BuildingTriggersActivator::_activateOnStart);
    type.Event("Activated", &BuildingTriggersActivator::Activated);
    type.Method("ActivateAll", &BuildingTriggersActivator::ActivateAll);
    type.Method("DeactivateAll", &BuildingTriggersActivator::DeactivateAll);
}

void BuildingTriggersActivator::OnStart() {
    if (_activateOnStart)
        ActivateAll();
}

void BuildingTriggersActivator::ActivateAll() {
    for (const auto& trigger : _triggers)
        trigger->Activate();
    // Raised after the loop, so that listeners find every trigger in the list switched on; an
    // empty list raises it too.
    Activated.Raise();
}

void BuildingTriggersActivator::DeactivateAll() {
    for (const auto& trigger : _triggers)
        trigger->Deactivate();
}

} // namespace Quoril
