/*
 * Writes the hero's level in this battle as a number whenever BattleCounter finds the view stale
 * and calls Refresh.
 */
#include "hud/counters/HeroLevelView.h"

#include "engine/scene/Type.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/BattleManager.h"

namespace Quoril {

void HeroLevelView::Describe(Engine::Type<HeroLevelView>& type) {
    type.Field("_levelText", &HeroLevelView::_levelText);
}

void HeroLevelView::Refresh() { _levelText->SetNumber(BattleManager::GetHeroLvInBattle()); }

} // namespace Quoril
