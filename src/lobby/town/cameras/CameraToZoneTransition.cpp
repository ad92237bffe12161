/*
 * Marks the camera as flying, tweens its rotation and position side by side, and lingers once the
 * move is done before it calls back. True from StartMovingCamera means only that the flight began;
 * with the default values the callback follows about 1.5 seconds later.
 */
#include "lobby/town/cameras/CameraToZoneTransition.h"

#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "lobby/town/cameras/CameraFlight.h"

namespace Quoril {

using Engine::Tweens;

void CameraToZoneTransition::Describe(Engine::Type<CameraToZoneTransition>& type) {
    type.Field("_mainCamera", &CameraToZoneTransition::_mainCamera);
    type.Field("_duration", &CameraToZoneTransition::_duration);
    type.Field("_afterMovedDelay", &CameraToZoneTransition::_afterMovedDelay);
}

bool CameraToZoneTransition::StartMovingCamera(const Node& place, Callback endCallback) {
    if (!CameraFlight::Begin(*_mainCamera))
        return false;
    Tweens::Rotate(*_mainCamera, Engine::ToEuler(place.Rotation()), _duration).SetEase(Engine::Ease::InOutQuad);
    Tweens::StartSequence(*this)
        .Append(Tweens::Move(*_mainCamera, place.Position(), _duration))
        .OnComplete([this, endCallback = std::move(endCallback)] { SelectLevel(endCallback); });
    return true;
}

Engine::Routine CameraToZoneTransition::Linger(Callback endCallback) {
    co_await Engine::Seconds(_afterMovedDelay);
    // The mark goes before the callback runs, so the callback may start another flight. When
    // SelectLevel was called without a flight there may be no mark, and End does nothing.
    CameraFlight::End(*_mainCamera);
    if (endCallback)
        endCallback();
}

} // namespace Quoril
