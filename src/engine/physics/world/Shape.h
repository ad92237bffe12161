/// A collider as the simulation holds it: its Bullet object, its body, and the list that it is filed in.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/world/Bullet.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace Engine {

class Mover;

class Shape {
public:
    enum class Role { Off, Trigger, Scenery, Moving };

    explicit Shape(Collider& collider);
    ~Shape() { StopIgnoring(); }
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    static Shape& Of(const btCollisionObject& object) { return *static_cast<Shape*>(object.getUserPointer()); }
    static Shape& Of(const btBroadphaseProxy& proxy) {
        return Of(*static_cast<btCollisionObject*>(proxy.m_clientObject));
    }

    Collider& GetCollider() const { return m_Collider; }
    btCollisionObject& Object() { return m_Object; }
    int Layer() const;
    Role GetRole() const { return m_Role; }
    /// Grows with every filing, so it orders shapes the same way in each run and tells one spell on from the next.
    std::uint64_t Serial() const { return m_Serial; }

    /// Null for a collider without a body.
    Mover* GetMover() const;
    /// A body or a character controller moves it; two shapes that nothing moves take no notice of each other.
    bool IsMobile() const { return m_Walks || m_Body; }
    void MarkWalking() { m_Walks = true; }

    /// Finds the body and joins the list that suits the collider's present state, leaving the one it was in.
    void Refile();
    /// Leaves whichever list it is in.
    void Withdraw();

    /// Brings the Bullet object to the collider's size and to its place, shifted by `offset`. False if it was there.
    bool Place(Vec3 offset = Vec3(0));
    /// Makes the next Place count as a move.
    void Invalidate() { m_Stale = true; }
    Vec3 Center() const { return FromBullet(m_Object.getWorldTransform().getOrigin()); }
    Vec3 HalfSize() const { return m_Geometry.halfSize; }
    bool IsBox() const { return m_Geometry.kind == Collider::Geometry::Kind::Box; }
    /// The radius of the largest ball inside it.
    float InnerRadius() const;

    void Ignore(Shape& other, bool ignore);
    void StopIgnoring();
    bool Ignores(const Shape& other) const;

    /// What decides whether a trigger that goes off before its first step still gets that step.
    struct Spell {
        std::uint64_t firstFrame = 0;
        bool ownSwitch = false;
        bool tested = false;
    };

    Spell spell;
    ListPlace place;

private:
    Role DueRole() const;
    void Resize(const Collider::Geometry& geometry);

    Collider& m_Collider;
    Ref<RigidBody> m_Body;
    Role m_Role = Role::Off;
    std::uint64_t m_Serial = 0;
    bool m_Walks = false;
    bool m_Stale = true;
    unsigned m_Revision = 0;
    Vec3 m_Offset{0};
    Collider::Geometry m_Geometry;
    std::vector<Shape*> m_Ignored;
    std::variant<std::monostate, btSphereShape, btBoxShape, btCapsuleShape> m_Volume;
    btCollisionObject m_Object;
};

} // namespace Engine
