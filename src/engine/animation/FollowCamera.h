/// Keeps its node at an offset from one target and turned toward another, trailing smoothly behind.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// It jumps to its place when it is switched on or given a new target, and stands still without one.
class FollowCamera : public Component {
public:
    static void Describe(Type<FollowCamera>& type);

    void SetFollow(Node* target);
    void SetLookAt(Node* target);

    void OnEnable() override { m_Settled = false; }
    void OnLateUpdate(float delta) override;

private:
    Ref<Node> m_Follow;
    Ref<Node> m_LookAt;
    /// In world space: the view does not swing round when the target turns.
    Vec3 m_Offset{0, 10, -10};
    Vec3 m_LookOffset{0};
    /// The seconds it takes to all but catch up; 0 is rigid.
    float m_Damping = 1;
    float m_LookDamping = 0.5f;
    Vec3 m_Aim{0};
    bool m_Settled = false;
};

} // namespace Engine
