#include "hud/UIHelper.h"

#include "actors/characters/BaseMonster.h"
#include "hud/UIManager.h"
#include "hud/bars/BossHealthBar.h"

namespace Quoril {

void UIHelper::AddMonStatusUI(BaseMonster& baseMon) {
    if (baseMon.GetGrade() == MonGrade::BOSS && UIManager::m_BossHealthBar)
        UIManager::m_BossHealthBar->SetTarget(baseMon);
}

} // namespace Quoril
