/*
 * Ties a pooled bar to a node on the screen and lets the shown stat rule its life: a value above 0
 * turns the node on, anything else clears the target and raises Resetted.
 */
#include "hud/bars/EnemyHealthBar.h"

#include "core/components/UITargetFollower.h"

namespace Quoril {

void EnemyHealthBar::Describe(Engine::Type<EnemyHealthBar>& type) {
    type.Field("_targetFollower", &EnemyHealthBar::_targetFollower);
}

void EnemyHealthBar::SetTrackingTarget(Node& target, Engine::Canvas* canvas, Engine::Camera* worldCamera) {
    _targetFollower->Init(canvas, worldCamera);
    _targetFollower->SetTarget(&target);
}

void EnemyHealthBar::StatChanged(float newValue) {
    if (newValue > 0)
        GetNode().SetActive(true);
    else
        Reset();
}

void EnemyHealthBar::Reset() {
    // Unbound first, so that whoever hears Resetted gets a bar that no longer listens to its
    // character.
    ClearTarget();
    Resetted.Raise(*this);
}

} // namespace Quoril
