/// A set of solid shapes in a Bullet collision world, and the questions that can be put to it.
#pragma once

#include "engine/base/ActiveList.h"
#include "engine/physics/world/Bullet.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class PhysicsRules;
class Shape;

/// One point at which the shape that was asked about overlaps `other`.
struct Overlap {
    Shape* other;
    /// The way out for the shape that was asked about.
    Vec3 normal;
    float depth;
};

class Space {
public:
    explicit Space(const PhysicsRules& rules);

    void Add(Shape& shape);
    void Remove(Shape& shape);
    ActiveList<Shape>& Shapes() { return m_Shapes; }

    /// Moves one of its shapes to its node, shifted by `offset`.
    void Place(Shape& shape, Vec3 offset = Vec3(0));
    /// Moves every shape to its node.
    void PlaceAll();

    /// Where a placed shape overlaps those here that it meets and whose serial is above `after`. The answer lasts until
    /// the next question.
    std::span<const Overlap> Overlaps(Shape& shape, std::uint64_t after = 0);
    void CastRay(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result) const {
        m_World.rayTest(from, to, result);
    }

private:
    void Collide(Shape& shape, Shape& other);

    const PhysicsRules& m_Rules;
    ActiveList<Shape> m_Shapes;
    std::vector<Overlap> m_Overlaps;
    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    // Every question is about one shape, so Bullet need not keep a list of pairs.
    btNullPairCache m_NoPairs;
    btDbvtBroadphase m_Broadphase{&m_NoPairs};
    btCollisionWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Configuration};
};

} // namespace Engine
