/// Lets the player look around the town: a drag turns the camera about the square, a pinch or the wheel zooms.
#pragma once

#include "core/Common.h"

namespace Quoril {

class CameraRotator : public Engine::Component {
public:
    static void Describe(Engine::Type<CameraRotator>& type);

    /// The camera was turned or zoomed in this frame.
    static inline bool IsRotating = false;

    void OnDrag(Vec2 delta);
    /// Moves the camera along its view, unless that takes it out of its range of heights.
    void OnYDrag(float delta);

    void OnEnable() override { _canDrag = true; }
    void OnUpdate(float delta) override;
    void OnDisable() override { IsRotating = false; }

private:
    void FollowPinch();

    Ref<Node> _cameraRoot, _camera;
    /// Pixels of drag for one degree.
    float _deltaXDivider = 10;
    float _mouseSpeed = 5;
    float _touchesSpeed = 5;
    /// The camera's lowest and highest local height.
    float _minimalZoom = 30, _maximalZoom = 70;
    float _currentRotation = 0;
    /// How far apart the fingers of a pinch were in the last frame.
    std::optional<float> _lastPinch;
    bool _canDrag = true;
};

} // namespace Quoril
