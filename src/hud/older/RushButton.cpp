/*
 * Shows the rush cool-down that the hero's controller holds and leaves the press to ActionRules.
 * OnReadyRushBtn, registered by name, announces the end, since this button counts no time itself.
 */
#include "hud/older/RushButton.h"

#include "engine/scene/Type.h"
#include "engine/ui/widgets/Image.h"
#include "hud/MyHero.h"
#include "hud/buttons/ActionRules.h"
#include "hud/older/EffAttachUI.h"

namespace Quoril::Older {

void RushButton::Describe(Engine::Type<RushButton>& type) {
    type.Field("m_Sprite", &RushButton::m_Sprite);
    type.Field("m_EffCoolTimeEnd", &RushButton::m_EffCoolTimeEnd);
    type.Method("OnReadyRushBtn", &RushButton::OnReadyRushBtn);
}

void RushButton::CallPressed() { ActionRules::TryRush(); }

void RushButton::OnReadyRushBtn() { AnnounceReady(m_EffCoolTimeEnd); }

void RushButton::UpdateAdditionLogic(float) {
    // Without a controller the sprite keeps its last fill.
    if (const HeroCtrl* ctrl = MyHero::Ctrl())
        m_Sprite->SetFill(ctrl->GetCurRushCoolTime() / ctrl->GetMaxRushCoolTime());
}

} // namespace Quoril::Older
