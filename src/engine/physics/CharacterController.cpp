#include "engine/physics/CharacterController.h"

#include "engine/base/Failure.h"
#include "engine/base/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/physics/world/Shape.h"
#include "engine/scene/Node.h"

namespace Engine {

void CharacterController::OnLoaded() {
    const CapsuleCollider* capsule = GetNode().Get<CapsuleCollider>();
    if (!capsule)
        throw Failure("a CharacterController needs a CapsuleCollider on its node");
    // Triggers notice it also before its first step.
    capsule->GetShape().MarkWalking();
}

bool CharacterController::SimpleMove(Vec3 velocity) {
    m_FallSpeed = IsGrounded() ? 0 : m_FallSpeed + Physics::World().Rules().Gravity() * Time::Delta();
    Move(Vec3(velocity.x, -m_FallSpeed, velocity.z) * Time::Delta());
    return IsGrounded();
}

void CharacterController::Move(Vec3 motion) {
    Node& node = GetNode();
    if (const CapsuleCollider* capsule = node.Get<CapsuleCollider>(); capsule && capsule->IsRunning())
        motion = Physics::World().Walk(capsule->GetShape(), motion);
    const Vec3 position = node.Position() + motion;
    node.SetPosition({position.x, glm::max(position.y, 0.0f), position.z});
}

bool CharacterController::IsGrounded() const { return GetNode().Position().y <= 0; }

} // namespace Engine
