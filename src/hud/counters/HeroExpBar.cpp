#include "hud/counters/HeroExpBar.h"

#include "core/CommonHelper.h"
#include "core/util/Numbers.h"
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
    if (CommonHelper::IsTopLevel(level))
        return _textValue->SetText(CommonHelper::GetExpText(level, exp));
    const auto gained = static_cast<long long>(CommonHelper::GetDeltaExp(level, exp));
    _textValue->Format("{}/{}", Grouped(gained), Grouped(CommonHelper::GetLevelXP(level + 1)));
}

} // namespace Quoril
