/*
 * The component's presence on the camera is the whole state of a flight: Begin adds it, and End
 * destroys it or does nothing if there is none.
 */
#include "lobby/town/cameras/CameraFlight.h"

#include "engine/scene/Type.h"
#include "lobby/town/Menu.h"

namespace Quoril {

bool CameraFlight::Begin(Node& camera) {
    if (IsUnderWay(camera))
        return false;
    camera.Add<CameraFlight>();
    Menu::TempCameraPos = camera.LocalPosition();
    return true;
}

void CameraFlight::End(const Node& camera) {
    if (CameraFlight* flight = camera.Get<CameraFlight>())
        flight->Destroy();
}

} // namespace Quoril
