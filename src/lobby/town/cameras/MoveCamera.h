/// The older camera control of the town and the stage map: a drag turns and raises the camera, the wheel raises it.
#pragma once

#include "core/Common.h"

namespace Quoril {

class MoveCamera : public Engine::Component {
public:
    static void Describe(Engine::Type<MoveCamera>& type);

    /// 1 when the new two points are farther apart than the old two, else 0.
    static int isEnlarge(Vec2 oP1, Vec2 oP2, Vec2 nP1, Vec2 nP2);

    void OnDrag(Vec2 delta);
    /// Moves the camera up and back, unless that takes it out of its range of heights.
    void OnYDrag(float delta);
    void SetMouseControlSpeed(float value) { mouseSpeed = value; }
    /// Steps the rig to its right.
    void RotateCamera();

    void OnStart() override;
    void OnUpdate(float delta) override;

private:
    /// What is raised, and the rig above it that is turned.
    Ref<Node> CameraTrans, MainCameraTrans;
    float m_Yaw = 0;
    float mouseSpeed = 5;
    float m_Lowest = 0, m_Highest = 0;
};

} // namespace Quoril
