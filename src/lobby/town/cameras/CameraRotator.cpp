/*
 * Drags turn the root about its vertical angle, while the pinch and the wheel push the camera
 * along its view. Both paths refuse while CameraFlight marks the camera. Either one sets the
 * static IsRotating, which lets tap handling tell a look around from a tap.
 */
#include "lobby/town/cameras/CameraRotator.h"

#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "lobby/town/cameras/CameraFlight.h"

namespace Quoril {

using Engine::Input;

void CameraRotator::Describe(Engine::Type<CameraRotator>& type) {
    type.Field("_cameraRoot", &CameraRotator::_cameraRoot);
    type.Field("_camera", &CameraRotator::_camera);
    type.Field("_deltaXDivider", &CameraRotator::_deltaXDivider);
    type.Field("_mouseSpeed", &CameraRotator::_mouseSpeed);
    type.Field("_touchesSpeed", &CameraRotator::_touchesSpeed);
    type.Field("_minimalZoom", &CameraRotator::_minimalZoom);
    type.Field("_maximalZoom", &CameraRotator::_maximalZoom);
    type.Method("OnDrag", &CameraRotator::OnDrag);
    type.Method("OnYDrag", &CameraRotator::OnYDrag);
}

void CameraRotator::OnUpdate(float) {
    // Cleared before the pinch and the wheel are read, so a zoom made below stays visible until
    // the next update.
    IsRotating = false;
    FollowPinch();
    if (const float scroll = Input::Wheel() * _mouseSpeed; scroll != 0)
        OnYDrag(scroll);
}

void CameraRotator::FollowPinch() {
    const auto touches = Input::Touches();
    if (touches.size() < 2) {
        _lastPinch.reset();
        // Also without a finger: pointers are served before this update, so the next drag's first step counts.
        _canDrag = true;
        return;
    }
    // Drags are ignored from here until an update finds fewer than two touches, so a pinch does
    // not turn the camera too.
    _canDrag = false;
    const float pinch = glm::distance(touches[0].position, touches[1].position);
    // The first frame of a pinch has nothing to compare with and only records the distance. After
    // that, fingers going from 200 to 203 apart at speed 5 move the camera 15 units forward.
    if (_lastPinch)
        OnYDrag((pinch - *_lastPinch) * _touchesSpeed);
    _lastPinch = pinch;
}

void CameraRotator::OnDrag(Vec2 delta) {
    if (!_canDrag || CameraFlight::IsUnderWay(*_camera))
        return;
    // The angle adds up in the field and is not read back from the root: 25 pixels at a divider of
    // 10 add 2.5 degrees.
    _currentRotation += delta.x / _deltaXDivider;
    const Vec3 angles = Engine::ToEuler(_cameraRoot->Rotation());
    _cameraRoot->SetRotation(Engine::FromEuler({angles.x, _currentRotation, angles.z}));
    IsRotating = true;
}

void CameraRotator::OnYDrag(float delta) {
    if (CameraFlight::IsUnderWay(*_camera))
        return;
    IsRotating = true;
    const Vec3 before = _camera->LocalPosition();
    _camera->SetPosition(_camera->Position() + _camera->Forward() * delta);
    // The step is made first and undone whole if it leaves the range, not clamped. From a height
    // of 31, a step that drops the camera by 2 would end at 29, below 30, so it stays at 31.
    if (const float height = _camera->LocalPosition().y; height < _minimalZoom || height > _maximalZoom)
        _camera->SetLocalPosition(before);
}

} // namespace Quoril
