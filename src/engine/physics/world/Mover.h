/// A rigid body as the simulation holds it: its stepped position, its velocity and its plan for the present step.
#pragma once

#include "engine/base/ActiveList.h"
#include "engine/math/Math.h"

#include <optional>
#include <vector>

namespace Engine {

class RigidBody;
class Shape;

class Mover {
public:
    explicit Mover(RigidBody& body) : m_Body(body) {}

    RigidBody& Body() const { return m_Body; }
    /// Where the last step left it.
    Vec3 Position() const { return m_Position; }
    /// How far the last step took it.
    Vec3 Travelled() const { return m_Position - m_Previous; }
    /// From where the node is drawn to where the body is.
    Vec3 Lead() const { return m_Position - m_Shown; }

    Vec3 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec3 velocity);
    /// Gives the next step a velocity that neither drag nor gravity changes. A teleport ends the motion.
    void Tow(Vec3 velocity);

    /// Starts anew at the node's position.
    void Reset();
    /// Follows the node if the game has moved it.
    void AdoptNode();
    /// Notes whether the game keeps the body's speed up from frame to frame.
    void BeginFrame();
    /// Sets `motion` from velocity, gravity and drag.
    void Plan(float gravity);
    /// Ends the step `travelled` further on, without the part of the velocity that runs into `wall`, a normal or zero.
    void Finish(Vec3 travelled, Vec3 wall);
    /// Puts the node at that fraction of the last step.
    void Show(float fraction);

    /// The way that the body means to go in this step.
    Vec3 motion{0};
    /// What the crowd adds to it.
    Vec3 push{0};
    /// How much further bodies that are not firm may hold a firm one back in this step.
    float give = 0;
    /// Its solid colliders that are on; none while it is kinematic.
    std::vector<Shape*> solids;
    ListPlace place;

private:
    RigidBody& m_Body;
    Vec3 m_Position{0};
    Vec3 m_Previous{0};
    Vec3 m_Shown{0};
    Vec3 m_Velocity{0};
    /// The ground speed that the game set since the frame began, and the one that it set in the frame before.
    std::optional<float> m_SetSpeed, m_EarlierSpeed;
    bool m_Driven = false;
    bool m_TowDue = false;
    bool m_Towed = false;
};

} // namespace Engine
