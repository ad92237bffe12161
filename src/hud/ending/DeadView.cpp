/*
 * Reports a lost game whenever the panel is enabled, and turns an earned reward into a rebirth.
 * OnRewardShowed hides the button, sends the rebirth for the player's own hero, then closes the
 * panel; nothing here shows the button again.
 */
#include "hud/ending/DeadView.h"

#include "actors/messages/SendObjMsgHelper.h"
#include "actors/rules/PlayerHelper.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Button.h"
#include "hud/MyHero.h"
#include "hud/UIHelper.h"
#include "publisher/PvManager.h"
#include "scenes/BattleManager.h"

namespace Quoril {

void DeadView::Describe(Engine::Type<DeadView>& type) {
    type.Field("_rebirthButton", &DeadView::_rebirthButton);
    type.Method("OnRewardShowed", &DeadView::OnRewardShowed);
}

void DeadView::OnEnable() { Plenvo::PvManager::instance->OnGameFinished(false, 0); }

void DeadView::OnRewardShowed(int) {
    _rebirthButton->GetNode().SetActive(false);
    RecvRebirth();
    GetNode().SetActive(false);
}

void DeadView::RecvRebirth() {
    // The count goes up before the hero is looked up, so it rises even when none is found.
    ++BattleManager::m_RebirthCount;
    if (const BaseHero* hero = MyHero::Get()) {
        SendObjMsgHelper::SendMsg_Rebirth(hero->GetName(), hero->GetName(), hero->GetDirection(),
                                          PlayerHelper::GetRebirthPosition());
        UIHelper::SetActiveControlPad(true);
    } else {
        Log::Error("Not Found My Hero");
    }
    UIHelper::ResetCoolTime();
}

} // namespace Quoril
