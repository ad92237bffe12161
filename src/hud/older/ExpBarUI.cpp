/*
 * Sets the slider in each update from the hero's level in battle and the experience gathered
 * there. CommonHelper works out the value, so the bar keeps no progress of its own.
 */
#include "hud/older/ExpBarUI.h"

#include "core/CommonHelper.h"
#include "core/profile/PlayerDataManager.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Slider.h"
#include "scenes/BattleManager.h"

namespace Quoril {

void ExpBarUI::Describe(Engine::Type<ExpBarUI>& type) { type.Field("m_SliderHP", &ExpBarUI::m_SliderHP); }

void ExpBarUI::OnStart() { GetNode().SetActive(PlayerDataManager::m_GameModeT != GameModeType::TUTORIAL); }

void ExpBarUI::OnUpdate(float) {
    m_SliderHP->SetValue(
        CommonHelper::GetValueForLvUpHero(BattleManager::GetHeroLvInBattle(), BattleManager::GetAcumExp()));
}

} // namespace Quoril
