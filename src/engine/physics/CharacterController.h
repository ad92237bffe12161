/// Walks its node at once, outside the physics steps, sliding the node's CapsuleCollider along the scenery.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class CharacterController : public Component {
public:
    /// One frame of walking at `velocity`, whose vertical part is replaced by gravity. True when on the ground.
    bool SimpleMove(Vec3 velocity);
    /// Moves as far as walls and the ground allow.
    void Move(Vec3 motion);
    bool IsGrounded() const;

    void OnLoaded() override;

private:
    float m_FallSpeed = 0;
};

} // namespace Engine
