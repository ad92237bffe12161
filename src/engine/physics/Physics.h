/// Steps the bodies at a fixed rate, reports trigger contacts and answers rays. docs/physics.md has the rules.
#pragma once

#include "engine/base/Service.h"
#include "engine/math/Math.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <optional>

namespace Engine {

class Collider;
class PhysicsWorld;
class Scheduler;

struct RayHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// What a ray can hit.
enum class RayTargets { All, Solids };

class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    /// The nearest collider that the ray enters; one that holds the ray's origin is not hit.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All(),
                                         RayTargets targets = RayTargets::All);
    static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All(),
                                          RayTargets targets = RayTargets::All);

    /// Lets two colliders pass through each other unnoticed, until it is taken back or either goes off with its
    /// node.
    static void IgnoreCollision(Collider& first, Collider& second, bool ignore = true);

    /// The simulation itself; for the physics module.
    static PhysicsWorld& World() { return *Self().m_World; }

    /// Runs the steps that are due after `delta` more seconds of game time, each after the scheduler's fixed update,
    /// and places the bodies' nodes for drawing.
    void Advance(float delta, Scheduler& scheduler);

private:
    std::unique_ptr<PhysicsWorld> m_World;
    /// The game time that has not been stepped yet.
    double m_Unstepped = 0;
};

void RegisterPhysicsTypes();

} // namespace Engine
