/*
 * Finds where one shape overlaps the shapes filed here, first by bounding boxes and then pair by
 * pair. Overlaps asks Bullet's broad phase for neighbours, sifts them by serial, box and rules,
 * and passes the rest to Collide. Collide uses closed forms wherever a round shape takes part and
 * Bullet's own test for two boxes. Shapes filed here must be placed through Place, because the
 * broad phase knows them only by the boxes refreshed there.
 */
#include "engine/physics/world/Space.h"

#include "engine/physics/world/PhysicsRules.h"
#include "engine/physics/world/RoundAgainstBox.h"
#include "engine/physics/world/RoundAgainstRound.h"
#include "engine/physics/world/Shape.h"

namespace Engine {
namespace {

/// Contacts are worked out one pair at a time, so Bullet's pools can be tiny.
btDefaultCollisionConstructionInfo SmallPools() {
    constexpr int PoolSize = 8;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PoolSize;
    return info;
}

/// Hands each shape that the broad phase comes upon to a function.
template <class Visit>
class Neighbours : public btBroadphaseAabbCallback {
public:
    explicit Neighbours(Visit visit) : m_Visit(visit) {}

    bool process(const btBroadphaseProxy* proxy) override {
        m_Visit(*proxy);
        return true;
    }

private:
    Visit m_Visit;
};

// `reach` runs from the centre to the middle of a cap. Half sizes of 0.3 across and 1 up give a
// reach of 0.7, so the stretch starts 0.7 below the centre along the axis and is 1.4 long. A reach
// of zero leaves a single point, a sphere.
Round RoundOf(Shape& shape) {
    const btTransform& place = shape.Object().getWorldTransform();
    const float reach = shape.HalfSize().y - shape.HalfSize().x;
    const Vec3 axis = reach > 0 ? FromBullet(place.getBasis().getColumn(1)) * reach : Vec3(0);
    return {FromBullet(place.getOrigin()) - axis, 2.0f * axis, shape.HalfSize().x};
}

class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(Shape& shape, std::vector<Overlap>& found) : m_Shape(shape), m_Found(found) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        // Bullet also reports points that are merely close, and names the two objects in either order.
        if (point.getDistance() <= 0) {
            const bool isFirst = first->getCollisionObject() == &m_Shape.Object();
            Shape& other = Shape::Of(*(isFirst ? second : first)->getCollisionObject());
            // Bullet's normal points from the second object to the first, so it is the way out for
            // the first and is turned round when the shape asked about is the second. Its distance
            // is negative inside: -0.02 becomes a depth of 0.02.
            const Vec3 towardFirst = FromBullet(point.m_normalWorldOnB);
            m_Found.push_back({&other, isFirst ? towardFirst : -towardFirst, -point.getDistance()});
        }
        return 0;
    }

private:
    Shape& m_Shape;
    std::vector<Overlap>& m_Found;
};

} // namespace

Space::Space(const PhysicsRules& rules) : m_Rules(rules), m_Configuration(SmallPools()) {
    // Keeps the broad phase from searching for pairs whenever a shape moves.
    m_Broadphase.m_deferedcollide = true;
}

void Space::Add(Shape& shape) {
    m_Shapes.Add(shape, shape.place);
    m_World.addCollisionObject(&shape.Object());
}

void Space::Remove(Shape& shape) {
    m_Shapes.Remove(shape.place);
    m_World.removeCollisionObject(&shape.Object());
}

// Bullet's box is renewed only when the shape really moved, which keeps PlaceAll cheap for scenery
// at rest.
void Space::Place(Shape& shape, Vec3 offset) {
    if (shape.Place(offset))
        m_World.updateSingleAabb(&shape.Object());
}

void Space::PlaceAll() {
    m_Shapes.ForEach([this](Shape& shape) { Place(shape); });
}

// The shape need not belong to this space: triggers and walkers ask about scenery too. Its own box
// is worked out afresh from its transform, so Shape::Place is enough for it. Passing a shape's own
// serial as `after` brings up each pair once: of serials 4 and 7, only 4 finds the other. The
// default 0 shuts out no filed shape, as serials start at 1.
std::span<const Overlap> Space::Overlaps(Shape& shape, std::uint64_t after) {
    m_Overlaps.clear();
    btVector3 min, max;
    shape.Object().getCollisionShape()->getAabb(shape.Object().getWorldTransform(), min, max);
    Neighbours neighbours([&](const btBroadphaseProxy& proxy) {
        Shape& other = Shape::Of(proxy);
        // The broad phase's tree may hold boxes with some slack, so the exact ones are compared
        // before the costlier rules.
        if (other.Serial() > after && TestAabbAgainstAabb2(min, max, proxy.m_aabbMin, proxy.m_aabbMax) &&
            m_Rules.Meet(shape, other))
            Collide(shape, other);
    });
    m_Broadphase.aabbTest(min, max, neighbours);
    return m_Overlaps;
}

void Space::Collide(Shape& shape, Shape& other) {
    // Two boxes can yield several overlaps, one per contact point; every other pairing yields one
    // at most.
    if (!shape.IsBox() && !other.IsBox()) {
        if (const std::optional<RoundOverlap> overlap = RoundAgainstRound(RoundOf(shape), RoundOf(other)))
            m_Overlaps.push_back({&other, overlap->normal, overlap->depth});
    } else if (shape.IsBox() && other.IsBox()) {
        OverlapCollector collector(shape, m_Overlaps);
        m_World.contactPairTest(&shape.Object(), &other.Object(), collector);
    } else if (other.IsBox()) {
        if (const std::optional<Overlap> overlap = RoundAgainstBox(shape, other))
            m_Overlaps.push_back(*overlap);
    } else if (const std::optional<Overlap> reverse = RoundAgainstBox(other, shape)) {
        // RoundAgainstBox answers for the round shape and names the box as `other`. Here the box
        // is the one asked about, so the normal is reversed and the round shape named instead.
        m_Overlaps.push_back({&other, -reverse->normal, reverse->depth});
    }
}

} // namespace Engine
