/*
 * Decides whether a press is heard and walks the rush through its checks in order: no listening
 * controller ends it silently, while a refusal gives a notice.
 */
#include "hud/buttons/ActionRules.h"

#include "hud/MyHero.h"
#include "hud/UIHelper.h"
#include "hud/UIManager.h"

namespace Quoril::ActionRules {

HeroCtrl* ListeningCtrl() {
    HeroCtrl* ctrl = MyHero::Ctrl();
    return !UIManager::m_bBtnBlock && ctrl && ctrl->IsAwake() ? ctrl : nullptr;
}

void Refuse(TextId::Id reason) { UIHelper::GameStateNotice(UIHelper::NoticeT::Bottom, reason); }

void TryRush() {
    HeroCtrl* ctrl = ListeningCtrl();
    if (!ctrl)
        return;
    // Tested before the hero's state, so the cool-down is the reason told when both stand in the
    // way.
    if (ctrl->GetCurRushCoolTime() > 0)
        Refuse(TextId::RushCooling);
    else if (!MyHero::Get()->IsPossibleRush())
        Refuse(TextId::NoRushNow);
    else
        ctrl->OnUseRush();
}

} // namespace Quoril::ActionRules
