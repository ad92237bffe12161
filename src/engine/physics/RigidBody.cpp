#include "engine/physics/RigidBody.h"

#include "engine/physics/world/Mover.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/physics/world/Shape.h"
#include "engine/scene/Type.h"

#include <utility>

namespace Engine {
namespace {

glm::bvec3 ReadAxes(const Reader& reader) {
    const std::string& letters = reader.Text();
    if (letters.find_first_not_of("xyz") != std::string::npos)
        reader.Fail("axes are written with the letters x, y and z");
    const auto has = [&letters](char letter) { return letters.find(letter) != std::string::npos; };
    return {has('x'), has('y'), has('z')};
}

} // namespace

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Field("drag", &RigidBody::SetDrag);
    type.Field("mass", &RigidBody::SetMass);
    type.Field("firm", &RigidBody::m_Firm);
    type.Field("gravity", &RigidBody::m_Gravity);
    type.Field("kinematic", &RigidBody::SetKinematic);
    type.Field("freeze", [](RigidBody& self, const Reader& reader) { self.m_Frozen = ReadAxes(reader); });
}

RigidBody::RigidBody() : m_Mover(std::make_unique<Mover>(*this)) {}
RigidBody::~RigidBody() = default;

Vec3 RigidBody::Velocity() const { return m_Mover->Velocity(); }
void RigidBody::SetVelocity(Vec3 velocity) { m_Mover->SetVelocity(velocity); }

void RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(m_Kinematic, kinematic) != kinematic && IsRunning())
        RefileColliders();
}

void RigidBody::OnEnable() {
    m_Mover->Reset();
    Physics::World().Movers().Add(*m_Mover, m_Mover->place);
    RefileColliders();
}

void RigidBody::OnDisable() {
    m_Mover->SetVelocity(Vec3(0));
    Physics::World().Movers().Remove(m_Mover->place);
    RefileColliders();
    // Colliders that have since been moved to another parent are not found below the node.
    while (!m_Mover->solids.empty())
        m_Mover->solids.back()->Refile();
}

void RigidBody::RefileColliders() {
    const auto refile = [](Node& node) {
        for (const auto& component : node.Components())
            if (const auto* collider = dynamic_cast<Collider*>(component.get()))
                collider->GetShape().Refile();
    };
    GetNode().ForEachBelow(refile, Search::All);
}

} // namespace Engine
