/*
 * Keeps a Bullet object in step with a collider and its node, and files it with the world under
 * the role that its state calls for. Refile leaves the old list, finds the body and role, places
 * the object and joins the new list. Place does its work only when something has changed, and
 * Resize swaps the volume only when the measured geometry differs.
 */
#include "engine/physics/world/Shape.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace Engine {
namespace {

/// Bullet cannot work with a volume of no thickness, which a node scaled to nothing would give.
constexpr float LeastHalfSize = 0.005f;
/// Bullet rounds a box's edges by this much.
constexpr float BoxMargin = 0.002f;

// Starts at the node itself and climbs. A body that is dead or not running is passed over, so the
// collider can belong to one further up.
RigidBody* NearestBody(const Node& start) {
    for (const Node* node = &start; node; node = node->Parent())
        if (RigidBody* body = node->Get<RigidBody>(); body && body->IsAlive() && body->IsRunning())
            return body;
    return nullptr;
}

} // namespace

// The pointer back lets Shape::Of turn what Bullet reports into a shape, so a shape must keep its
// address.
Shape::Shape(Collider& collider) : m_Collider(collider) { m_Object.setUserPointer(this); }

int Shape::Layer() const { return m_Collider.GetNode().Layer(); }

Mover* Shape::GetMover() const { return m_Body ? &m_Body->GetMover() : nullptr; }

// Being a trigger outranks having a body. Solid colliders of a kinematic body count as scenery, so
// they block others and are not slid themselves.
Shape::Role Shape::DueRole() const {
    if (m_Collider.IsTrigger())
        return Role::Trigger;
    return m_Body && !m_Body->IsKinematic() ? Role::Moving : Role::Scenery;
}

void Shape::Refile() {
    Withdraw();
    if (!m_Collider.IsRunning() || !m_Collider.GetNode().IsActive())
        return;
    m_Body = NearestBody(m_Collider.GetNode());
    m_Role = DueRole();
    // A new serial sets this filing apart from the last, so Triggers drops touches noted before
    // it. Place has to precede Add, because Bullet reads the object's volume and transform on
    // adding it.
    m_Serial = Physics::World().NextSerial();
    Place();
    Physics::World().Add(*this);
}

void Shape::Withdraw() {
    Physics::World().Remove(*this);
    // With the role Off, a second Withdraw does nothing.
    m_Role = Role::Off;
}

bool Shape::Place(Vec3 offset) {
    const Node& node = m_Collider.GetNode();
    // False also tells Space::Place that the box in the broad phase needs no update. A change that
    // shows in neither the node's revision nor the offset needs Invalidate to be noticed.
    if (!m_Stale && m_Revision == node.Revision() && m_Offset == offset)
        return false;
    m_Stale = false;
    m_Revision = node.Revision();
    m_Offset = offset;

    Collider::Geometry geometry = m_Collider.Measure(glm::abs(node.Scale()));
    geometry.halfSize = glm::max(geometry.halfSize, LeastHalfSize);
    if (geometry != m_Geometry)
        Resize(geometry);
    // The transform holds only rotation and position; the node's scale is already in the volume.
    m_Object.setWorldTransform(btTransform(ToBullet(node.Rotation()), ToBullet(m_Collider.WorldCenter() + offset)));
    return true;
}

void Shape::Resize(const Collider::Geometry& geometry) {
    m_Geometry = geometry;
    const Vec3 half = geometry.halfSize;
    switch (geometry.kind) {
    case Collider::Geometry::Kind::Sphere: m_Object.setCollisionShape(&m_Volume.emplace<btSphereShape>(half.x)); break;
    case Collider::Geometry::Kind::Box:
        m_Object.setCollisionShape(&m_Volume.emplace<btBoxShape>(ToBullet(half)));
        m_Object.getCollisionShape()->setMargin(BoxMargin);
        break;
    case Collider::Geometry::Kind::Capsule:
        // Bullet wants the distance between the centres of the two caps, not the full height. Half
        // sizes of 0.3 across and 1 up give 2 * (1 - 0.3) = 1.4, and the caps bring it to 2.
        m_Object.setCollisionShape(&m_Volume.emplace<btCapsuleShape>(half.x, 2 * (half.y - half.x)));
        break;
    }
}

float Shape::InnerRadius() const {
    return std::min({m_Geometry.halfSize.x, m_Geometry.halfSize.y, m_Geometry.halfSize.z});
}

void Shape::Ignore(Shape& other, bool ignore) {
    // Erasing on both sides first prevents duplicates when a pair is ignored twice. The lists must
    // stay mutual, since Ignores asks only the shorter one.
    std::erase(m_Ignored, &other);
    std::erase(other.m_Ignored, this);
    if (ignore && &other != this) {
        m_Ignored.push_back(&other);
        other.m_Ignored.push_back(this);
    }
}

void Shape::StopIgnoring() {
    // Each call takes the last entry out of both lists, so the loop ends, and no other shape keeps
    // a pointer to this one when the destructor has run.
    while (!m_Ignored.empty())
        Ignore(*m_Ignored.back(), false);
}

bool Shape::Ignores(const Shape& other) const {
    // A hero's list may hold a whole crowd, each of whom lists only the hero.
    if (other.m_Ignored.size() < m_Ignored.size())
        return other.Ignores(*this);
    return std::ranges::find(m_Ignored, &other) != m_Ignored.end();
}

} // namespace Engine
