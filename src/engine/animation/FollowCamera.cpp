/*
 * Moves its node toward one target plus an offset, then turns it to an aim point that trails
 * another. Enabling and the two setters clear m_Settled; the next late update sets it again and
 * skips the damping that once, which makes the jump.
 */
#include "engine/animation/FollowCamera.h"

#include "engine/scene/Type.h"

namespace Engine {
namespace {

/// The share of the gap that is left after the damping time.
constexpr float Remainder = 0.01f;

Vec3 Damped(Vec3 from, Vec3 to, float damping, float delta) {
    // The share left is a power of the elapsed time, so the frame rate does not matter. With a
    // damping of 1, half a second leaves 0.1 of the gap, and two such steps leave 0.01, the same
    // as one whole second.
    return damping > 0 ? Lerp(to, from, std::pow(Remainder, delta / damping)) : to;
}

} // namespace

void FollowCamera::Describe(Type<FollowCamera>& type) {
    type.Field("follow", &FollowCamera::m_Follow);
    type.Field("lookAt", &FollowCamera::m_LookAt);
    type.Field("offset", &FollowCamera::m_Offset);
    type.Field("lookOffset", &FollowCamera::m_LookOffset);
    type.Field("damping", &FollowCamera::m_Damping);
    type.Field("lookDamping", &FollowCamera::m_LookDamping);
}

void FollowCamera::SetFollow(Node* target) {
    m_Follow = target;
    m_Settled = false;
}

void FollowCamera::SetLookAt(Node* target) {
    m_LookAt = target;
    m_Settled = false;
}

void FollowCamera::OnLateUpdate(float delta) {
    const bool trails = std::exchange(m_Settled, true);
    Node& node = GetNode();
    if (m_Follow)
        node.SetPosition(Damped(node.Position(), m_Follow->Position() + m_Offset, trails ? m_Damping : 0, delta));
    if (m_LookAt) {
        // The point looked at is damped, not the rotation. This follows the move, since the
        // direction depends on where the node now stands.
        m_Aim = Damped(m_Aim, m_LookAt->Position() + m_LookOffset, trails ? m_LookDamping : 0, delta);
        node.LookAt(m_Aim);
    }
}

} // namespace Engine
