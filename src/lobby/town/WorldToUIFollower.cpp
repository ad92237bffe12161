/*
 * Each update copies the target's x and y into this node's position and puts the stored depth in
 * z; without a target the node stays where it is.
 */
#include "lobby/town/WorldToUIFollower.h"

#include "engine/scene/Type.h"
#include "engine/ui/Rect.h"

namespace Quoril {

void WorldToUIFollower::Describe(Engine::Type<WorldToUIFollower>& type) {
    type.Field("_target", &WorldToUIFollower::_target);
    type.Field("_depth", &WorldToUIFollower::_depth);
}

void WorldToUIFollower::Init(Engine::Rect* target, float depth) {
    _target = target;
    _depth = depth;
}

void WorldToUIFollower::OnUpdate(float) {
    if (_target)
        GetNode().SetPosition({Vec2(_target->GetNode().Position()), _depth});
}

} // namespace Quoril
