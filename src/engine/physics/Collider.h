/// A volume on a node. A solid one blocks bodies; a trigger only reports the solid ones that it touches.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class RigidBody;
class Shape;

/// It belongs to the nearest RigidBody on or above its node and is scenery without one. SetEnabled switches it, and it
/// follows the position, rotation, scale and layer of its node. docs/physics.md has the rules for trigger events.
class Collider : public Component {
public:
    /// The volume at its size in the world.
    struct Geometry {
        enum class Kind { Sphere, Box, Capsule };

        Kind kind = Kind::Sphere;
        Vec3 halfSize{0};

        friend bool operator==(const Geometry&, const Geometry&) = default;
    };

    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    /// In the node's own space.
    Vec3 Center() const { return m_Center; }
    void SetCenter(Vec3 center);
    Vec3 WorldCenter() const;

    bool IsTrigger() const { return m_Trigger; }
    void SetTrigger(bool trigger);

    /// The body that the collider moves with, or null.
    RigidBody* Body() const;

    virtual Geometry Measure(Vec3 scale) const = 0;
    /// The collider's part in the simulation; for the physics module.
    Shape& GetShape() const { return *m_Shape; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void MarkResized();

private:
    std::unique_ptr<Shape> m_Shape;
    Vec3 m_Center{0};
    bool m_Trigger = false;
    /// It is its own switch, not its node's, that keeps the collider off.
    bool m_SwitchedOff = false;
};

} // namespace Engine
