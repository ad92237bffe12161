#include "engine/physics/world/Mover.h"

#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <utility>

namespace Engine {
namespace {

/// A position written back through a parent's transform may come out this much off.
constexpr float WriteBackTolerance = 1e-4f;
/// Two speeds that differ by less than this share count as one that is being kept up.
constexpr float SameSpeedTolerance = 0.05f;
/// Drag alone would never quite stop a body.
constexpr float RestSpeed = 0.01f;

Vec3 Without(glm::bvec3 axes, Vec3 vector) { return glm::mix(vector, Vec3(0), axes); }

} // namespace

void Mover::SetVelocity(Vec3 velocity) {
    m_Velocity = velocity;
    m_SetSpeed = Length(Flat(velocity));
    m_Driven = false;
}

void Mover::Tow(Vec3 velocity) {
    m_Velocity = velocity;
    m_TowDue = true;
}

void Mover::Reset() { m_Position = m_Previous = m_Shown = m_Body.GetNode().Position(); }

void Mover::AdoptNode() {
    const Vec3 wanted = m_Body.GetNode().Position();
    // Axis by axis, so that setting only the height of a running body does not cost it its lead on the node.
    const glm::bvec3 moved = glm::greaterThan(glm::abs(wanted - m_Shown), Vec3(WriteBackTolerance));
    if (!glm::any(moved))
        return;
    m_Position = glm::mix(m_Position, wanted, moved);
    m_Previous = glm::mix(m_Previous, wanted, moved);
    m_Shown = wanted;
    if (m_Towed)
        m_Velocity = Vec3(0);
}

void Mover::BeginFrame() {
    // A long frame holds several steps. Were drag to act between them, a walker would be slower at a low frame rate.
    m_Driven =
        m_SetSpeed && m_EarlierSpeed && std::abs(*m_SetSpeed - *m_EarlierSpeed) < *m_SetSpeed * SameSpeedTolerance;
    m_EarlierSpeed = std::exchange(m_SetSpeed, std::nullopt);
}

void Mover::Plan(float gravity) {
    m_Towed = std::exchange(m_TowDue, false);
    push = motion = Vec3(0);
    if (m_Body.IsKinematic())
        return;
    if (m_Body.UsesGravity() && !m_Towed && m_Position.y > 0)
        m_Velocity.y -= gravity * Time::FixedStep;
    m_Velocity = Without(m_Body.FrozenAxes(), m_Velocity);

    const float drag = m_Driven || m_Towed ? 0 : m_Body.Drag();
    if (drag == 0) {
        motion = m_Velocity * Time::FixedStep;
        return;
    }
    const float lost = -std::expm1(-drag * Time::FixedStep);
    motion = m_Velocity * (lost / drag);
    m_Velocity = Length(m_Velocity) > RestSpeed ? m_Velocity * (1 - lost) : Vec3(0);
}

void Mover::Finish(Vec3 travelled, Vec3 wall) {
    m_Previous = m_Position;
    m_Position += Without(m_Body.FrozenAxes(), travelled);
    m_Velocity -= wall * glm::min(glm::dot(m_Velocity, wall), 0.0f);

    const bool stands = m_Body.UsesGravity() || !solids.empty();
    if (stands && m_Position.y <= 0 && !m_Body.FrozenAxes().y && !m_Body.IsKinematic()) {
        m_Position.y = 0;
        m_Velocity.y = 0;
    }
}

void Mover::Show(float fraction) {
    const Vec3 position = fraction < 1 ? Lerp(m_Previous, m_Position, fraction) : m_Position;
    if (position == m_Shown)
        return;
    m_Body.GetNode().SetPosition(position);
    m_Shown = position;
}

} // namespace Engine
