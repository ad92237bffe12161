/*
 * Passes the controller's rush cool-down to the dial in every frame. A press just raises Pressed,
 * so starting the rush is left to whoever listens.
 */
#include "hud/buttons/RushButton.h"

#include "engine/scene/Type.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "hud/MyHero.h"
#include "hud/buttons/ReloadDial.h"

namespace Quoril {

void RushButton::Describe(Engine::Type<RushButton>& type) {
    type.Field("_reloadImage", &RushButton::_reloadImage);
    type.Field("_reloadText", &RushButton::_reloadText);
    type.Event("Pressed", &RushButton::Pressed);
}

bool RushButton::IsReloading() const {
    const HeroCtrl* ctrl = MyHero::Ctrl();
    // Without a controller the button counts as ready, while UpdateAdditionLogic leaves the dial
    // as it was.
    return ctrl && ctrl->GetCurRushCoolTime() > 0;
}

void RushButton::UpdateAdditionLogic(float) {
    if (const HeroCtrl* ctrl = MyHero::Ctrl())
        ShowReload(*_reloadImage, *_reloadText, ctrl->GetCurRushCoolTime(), ctrl->GetMaxRushCoolTime());
}

} // namespace Quoril
