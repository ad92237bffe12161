/*
 * Reads the battle's level and gathered experience once and derives both the bar's fill and its
 * text from that pair, so the two agree. BattleCounter calls Refresh once its view is stale.
 */
#include "hud/counters/HeroExpBar.h"

#include "core/CommonHelper.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/BattleManager.h"

namespace Quoril {

void HeroExpBar::Describe(Engine::Type<HeroExpBar>& type) {
    type.Field("_slider", &HeroExpBar::_slider);
    type.Field("_textValue", &HeroExpBar::_textValue);
}

void HeroExpBar::Refresh() {
    const int level = BattleManager::GetHeroLvInBattle();
    const std::uint64_t exp = BattleManager::GetAcumExp();
    _slider->SetFill(CommonHelper::GetValueForLvUpHero(level, exp));
    _textValue->SetText(CommonHelper::GetExpText(level, exp));
}

} // namespace Quoril
