#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/scene/Type.h"

namespace Engine {

void RegisterPhysicsTypes() {
    Register<Collider>("Collider");
    Register<SphereCollider>("SphereCollider");
    Register<BoxCollider>("BoxCollider");
    Register<CapsuleCollider>("CapsuleCollider");
    Register<RigidBody>("RigidBody");
    Register<CharacterController>("CharacterController");
    Register<SpringJoint>("SpringJoint");
}

} // namespace Engine
