/*
 * Runs the fixed order of a step and answers walks and ray casts between steps. Shapes are filed
 * by role into scenery, moving shapes or triggers, and a moving one also joins its mover's
 * `solids`, the group that is slid through the scenery together. A step plans every motion, lets
 * the crowd add its push, slides each mover, brings nodes and shapes to the result and only then
 * senses triggers.
 */
#include "engine/physics/world/PhysicsWorld.h"

#include "engine/physics/world/Mover.h"
#include "engine/physics/world/Shape.h"
#include "engine/physics/world/Slide.h"

namespace Engine {
namespace {

class NearestHit : public btCollisionWorld::ClosestRayResultCallback {
public:
    NearestHit(Vec3 from, Vec3 to, LayerMask layers)
        : ClosestRayResultCallback(ToBullet(from), ToBullet(to)), m_Layers(layers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return m_Layers.Has(Shape::Of(*proxy).Layer()); }

    /// Tries a shape that is in no Bullet world.
    void Try(btCollisionObject& object) {
        const btMatrix3x3& upright = btMatrix3x3::getIdentity();
        // The ray goes into this same callback, which keeps the nearest fraction so far, so a
        // trigger replaces an earlier hit only if it is nearer.
        btCollisionWorld::rayTestSingle(btTransform(upright, m_rayFromWorld), btTransform(upright, m_rayToWorld),
                                        &object, object.getCollisionShape(), object.getWorldTransform(), *this);
    }

private:
    LayerMask m_Layers;
};

} // namespace

void PhysicsWorld::Add(Shape& shape) {
    switch (shape.GetRole()) {
    case Shape::Role::Off: break;
    case Shape::Role::Trigger: m_Triggers.Shapes().Add(shape, shape.place); break;
    case Shape::Role::Scenery: m_Scenery.Add(shape); break;
    case Shape::Role::Moving:
        m_Moving.Add(shape);
        shape.GetMover()->solids.push_back(&shape);
        break;
    }
}

// Goes by the role under which the shape was filed. Shape::Withdraw therefore clears the role only
// after this call, and Shape::Refile looks for a new body later still.
void PhysicsWorld::Remove(Shape& shape) {
    switch (shape.GetRole()) {
    case Shape::Role::Off: break;
    case Shape::Role::Trigger: m_Triggers.Shapes().Remove(shape.place); break;
    case Shape::Role::Scenery: m_Scenery.Remove(shape); break;
    case Shape::Role::Moving:
        m_Moving.Remove(shape);
        std::erase(shape.GetMover()->solids, &shape);
        break;
    }
}

void PhysicsWorld::Step() {
    m_Movers.ForEach([this](Mover& mover) {
        mover.AdoptNode();
        mover.Plan(m_Rules.Gravity());
    });
    // Overlap questions find scenery by the boxes that Bullet stores, so these must follow their
    // nodes before anything is tested against them.
    m_Scenery.PlaceAll();
    m_Crowd.Separate(m_Moving);
    // Walls have the last word, so no crowd can press a body through one.
    m_Movers.ForEach([this](Mover& mover) { Move(mover); });
    // Shapes are placed from their nodes, so the nodes must stand at the end of the step before
    // the moving shapes and the triggers are placed.
    m_Movers.ForEach([](Mover& mover) { mover.Show(1); });
    m_Moving.PlaceAll();
    m_Triggers.Step();
}

void PhysicsWorld::Move(Mover& mover) {
    // The nodes have not moved yet, so the slide starts at Lead, which shifts the shapes from the
    // drawn place to the body's.
    const Slide slide = SlideThrough(m_Scenery, mover.solids, mover.Lead(), mover.motion + mover.push);
    mover.Finish(slide.travelled, slide.wall);
    // The slide places shapes without refreshing their boxes in `m_Moving`. Marking them stale
    // makes the next Space::Place do so even if node and offset seem unchanged.
    for (Shape* solid : mover.solids)
        solid->Invalidate();
}

Vec3 PhysicsWorld::Walk(Shape& shape, Vec3 motion) {
    m_Scenery.PlaceAll();
    // Must come before the slide: PhysicsRules::Meet rejects a pair in which neither shape is
    // mobile, so an unmarked shape without a body would pass through plain scenery.
    shape.MarkWalking();
    const Vec3 travelled = SlideThrough(m_Scenery, std::array{&shape}, Vec3(0), motion).travelled;
    shape.Invalidate();
    return travelled;
}

std::optional<RayHit> PhysicsWorld::Cast(Vec3 from, Vec3 to, LayerMask layers, RayTargets targets) {
    if (Normalized(to - from) == Vec3(0))
        return std::nullopt;
    NearestHit nearest(from, to, layers);
    // Nodes may have moved since the last step, so shapes are placed first, but only on the layers
    // asked for, as the callback filters out the rest. Both spaces share `nearest`, which leaves
    // the closer hit of the two.
    for (Space* space : {&m_Scenery, &m_Moving}) {
        space->Shapes().ForEach([&](Shape& shape) {
            if (layers.Has(shape.Layer()))
                space->Place(shape);
        });
        space->CastRay(ToBullet(from), ToBullet(to), nearest);
    }
    if (targets == RayTargets::All) {
        m_Triggers.Shapes().ForEach([&](Shape& trigger) {
            // A trigger that was switched off can stay listed until it has been tested, so being
            // in the list does not prove that it is running.
            if (layers.Has(trigger.Layer()) && trigger.GetCollider().IsRunning()) {
                trigger.Place();
                nearest.Try(trigger.Object());
            }
        });
    }
    if (!nearest.hasHit())
        return std::nullopt;
    const Vec3 point = FromBullet(nearest.m_hitPointWorld);
    return RayHit{&Shape::Of(*nearest.m_collisionObject).GetCollider(), point, FromBullet(nearest.m_hitNormalWorld),
                  Distance(from, point)};
}

} // namespace Engine
