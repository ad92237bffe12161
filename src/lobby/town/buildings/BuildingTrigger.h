/// A building that leads to its own scene when it is tapped, and the switch for all of them.
#pragma once

#include "core/Common.h"

namespace Quoril {

class CameraToZoneTransition;

class BuildingTrigger : public Engine::Component {
public:
    static void Describe(Engine::Type<BuildingTrigger>& type);

    /// Raised as the camera sets off.
    Engine::Event<> TransitionStarted;

    /// These show and hide the building's title. A tap on the building itself works either way.
    void Activate() { SetActive(true); }
    void Deactivate() { SetActive(false); }
    bool IsActive() const { return _isActive; }

    /// Flies the camera here and then changes the scene. Ignored during another flight.
    void StartTransition();
    void ChangeScene();

private:
    void SetActive(bool active);

    /// Where the camera goes.
    Ref<Node> _place;
    Ref<CameraToZoneTransition> _transitionCamera;
    Ref<Node> _connectedTitle;
    std::string _connectedScene;
    bool _isActive = false;
};

class BuildingTriggersActivator : public Engine::Component {
public:
    static void Describe(Engine::Type<BuildingTriggersActivator>& type);

    Engine::Event<> Activated;

    void ActivateAll();
    void DeactivateAll();

    void OnStart() override;

private:
    std::vector<Ref<BuildingTrigger>> _triggers;
    bool _activateOnStart = true;
};

} // namespace Quoril
