#include "engine/physics/Physics.h"

#include "engine/base/Time.h"
#include "engine/physics/world/Mover.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/physics/world/Shape.h"
#include "engine/scene/Scheduler.h"

namespace Engine {
namespace {

/// Keeps rounding from putting off a step that is due at the very end of a frame.
constexpr double StepTolerance = 1e-6;
/// Bullet finds a hit as a fraction of the ray, which an endless one would leave without precision.
constexpr float LongestRay = 2000;

} // namespace

Physics::Physics() : m_World(std::make_unique<PhysicsWorld>()) {}
Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers, RayTargets targets) {
    return Linecast(ray.origin, ray.At(glm::clamp(maxDistance, 0.0f, LongestRay)), layers, targets);
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers, RayTargets targets) {
    return World().Cast(from, to, layers, targets);
}

void Physics::IgnoreCollision(Collider& first, Collider& second, bool ignore) {
    first.GetShape().Ignore(second.GetShape(), ignore);
}

void Physics::Advance(float delta, Scheduler& scheduler) {
    m_World->Movers().ForEach([](Mover& mover) { mover.BeginFrame(); });
    for (m_Unstepped += delta; m_Unstepped + StepTolerance >= Time::FixedStep; m_Unstepped -= Time::FixedStep) {
        scheduler.FixedUpdate();
        m_World->Step();
    }
    const auto fraction = static_cast<float>(m_Unstepped / Time::FixedStep);
    m_World->Movers().ForEach([fraction](Mover& mover) {
        mover.AdoptNode();
        mover.Show(fraction);
    });
}

} // namespace Engine
