/// Moves its node by velocity, drag and gravity, and keeps the solid colliders on and below it out of other colliders.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class Mover;

/// The node shows a position between the last two physics steps. Setting another position teleports the body; writing
/// back the one just read changes nothing. Physics never turns a body, so the node's rotation is the game's alone.
class RigidBody : public Component {
public:
    static void Describe(Type<RigidBody>& type);

    RigidBody();
    ~RigidBody() override;

    /// Switching the node off brings the body to rest.
    Vec3 Velocity() const;
    /// Drag brakes a velocity that is set once, and spares a speed that is set again frame after frame.
    void SetVelocity(Vec3 velocity);

    /// A body left alone slides its speed divided by its drag.
    float Drag() const { return m_Drag; }
    void SetDrag(float drag) { m_Drag = glm::max(drag, 0.0f); }

    /// Of two bodies that meet, the lighter gives way more.
    float Mass() const { return m_Mass; }
    void SetMass(float mass) { m_Mass = glm::max(mass, LeastMass); }

    /// A firm body (a hero, a boss) is not shoved while it stands, and no crowd can bring it to a halt.
    bool IsFirm() const { return m_Firm; }
    void SetFirm(bool firm) { m_Firm = firm; }

    /// With gravity the body comes to rest on the ground, y = 0, whatever the state of its colliders.
    bool UsesGravity() const { return m_Gravity; }
    void SetUseGravity(bool gravity) { m_Gravity = gravity; }

    /// A kinematic body moves only with its node, and blocks others as a wall does.
    bool IsKinematic() const { return m_Kinematic; }
    void SetKinematic(bool kinematic);

    /// The world axes along which physics does not move the body.
    glm::bvec3 FrozenAxes() const { return m_Frozen; }
    void SetFrozenAxes(glm::bvec3 axes) { m_Frozen = axes; }

    /// The body's part in the simulation; for the physics module.
    Mover& GetMover() const { return *m_Mover; }

    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float LeastMass = 0.001f;

    void RefileColliders();

    std::unique_ptr<Mover> m_Mover;
    float m_Drag = 0;
    float m_Mass = 1;
    bool m_Firm = false;
    bool m_Gravity = true;
    bool m_Kinematic = false;
    glm::bvec3 m_Frozen{false};
};

} // namespace Engine
