/// The town's portal: a tap flies the camera into it and opens the stage map.
#pragma once

#include "core/Common.h"
#include "engine/ui/Pointer.h"

namespace Quoril {

class LevelSelector : public Engine::Component, public Engine::PressHandler {
public:
    static void Describe(Engine::Type<LevelSelector>& type);

    /// Raised as the camera sets off.
    Engine::Event<> TransitionStarted;

    /// Ignored during another flight.
    void StartMovingCamera();

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    Engine::Routine OpenMap();

    Ref<Node> _mainCameraRoot, _mainCamera;
    /// The title over the portal.
    Ref<Node> _buildingHeadWord;
    /// Where the camera goes.
    Ref<Node> _place;
    float _duration = 1;
    /// Also the time that the camera takes to turn.
    float _afterMovedDelay = 0.5f;
};

} // namespace Quoril
