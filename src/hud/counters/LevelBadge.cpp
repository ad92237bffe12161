/*
 * Subscribes to level-ups once loaded; each one writes the new level, shows the node and fires the
 * appear trigger.
 */
#include "hud/counters/LevelBadge.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/BattleManager.h"

namespace Quoril {

void LevelBadge::Describe(Engine::Type<LevelBadge>& type) {
    type.Field("_animator", &LevelBadge::_animator);
    type.Field("_level", &LevelBadge::_level);
    type.Field("_appearTrigger", &LevelBadge::_appearTrigger);
    type.Method("Disable", &LevelBadge::Disable);
}

void LevelBadge::OnLoaded() { BattleManager::LeveledUp.Subscribe(this, &LevelBadge::Show); }

void LevelBadge::Show() {
    _level->SetNumber(BattleManager::GetHeroLvInBattle());
    // The node may be off since the last Disable, so it is switched on before the animator gets
    // its trigger.
    GetNode().SetActive(true);
    _animator->SetTrigger(_appearTrigger);
}

} // namespace Quoril
