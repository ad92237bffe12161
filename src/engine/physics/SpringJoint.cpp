#include "engine/physics/SpringJoint.h"

#include "engine/base/Failure.h"
#include "engine/base/Time.h"
#include "engine/physics/world/Mover.h"
#include "engine/scene/Type.h"

namespace Engine {

void SpringJoint::Describe(Type<SpringJoint>& type) {
    type.Field("connectedBody", &SpringJoint::m_Connected);
    type.Field("offset", &SpringJoint::m_Offset);
    type.Field("lag", &SpringJoint::m_Lag);
}

void SpringJoint::OnLoaded() {
    if (!GetNode().Get<RigidBody>())
        throw Failure("a SpringJoint needs a RigidBody on its node");
    if (m_Lag <= 0)
        throw Failure("a SpringJoint's lag must be above 0");
}

void SpringJoint::OnFixedUpdate() {
    const RigidBody* body = GetNode().Get<RigidBody>();
    if (!body)
        return;
    Mover& own = body->GetMover();
    own.AdoptNode();
    Vec3 stretch(0);
    if (m_Connected) {
        Mover& connected = m_Connected->GetMover();
        connected.AdoptNode();
        stretch = connected.Position() + m_Offset - own.Position();
    }
    // An implicit step, which cannot overshoot however stiff the spring is.
    const float frequency = 2 / m_Lag;
    const float damping = 1 + frequency * Time::FixedStep;
    own.Tow((own.Velocity() + stretch * (frequency * frequency * Time::FixedStep)) / (damping * damping));
}

} // namespace Engine
