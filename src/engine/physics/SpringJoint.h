/// Draws the RigidBody of its node after another body. The spring is critically damped: it glides and never swings.
#pragma once

#include "engine/math/Math.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

class SpringJoint : public Component {
public:
    static void Describe(Type<SpringJoint>& type);

    RigidBody* ConnectedBody() const { return m_Connected; }
    /// Null lets go.
    void SetConnectedBody(RigidBody* body) { m_Connected = body; }

    void OnLoaded() override;
    void OnFixedUpdate() override;

private:
    Ref<RigidBody> m_Connected;
    /// The resting place, measured from the connected body along the world's axes.
    Vec3 m_Offset{0};
    /// The seconds by which it trails a body that moves steadily.
    float m_Lag = 0.15f;
};

} // namespace Engine
