/// Marks a camera that is on its way to a building, so that taps and drags leave it alone.
#pragma once

#include "core/Common.h"

namespace Quoril {

class CameraFlight : public Engine::Component {
public:
    /// Notes where the camera came from in Menu::TempCameraPos. False when it is flying already.
    static bool Begin(Node& camera);
    static void End(const Node& camera);
    static bool IsUnderWay(const Node& camera) { return camera.Get<CameraFlight>() != nullptr; }
};

} // namespace Quoril
