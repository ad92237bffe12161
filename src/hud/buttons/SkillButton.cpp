/*
 * Keeps the cool-down as a moment on the engine's clock: Reload sets it m_CoolTime ahead, and both
 * IsReloading and the dial work from the time left until then. A press raises Pressed with the
 * button itself, and does not use the skill here.
 */
#include "hud/buttons/SkillButton.h"

#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "hud/buttons/ReloadDial.h"
#include "hud/upgrades/SkillUpgradeView.h"

namespace Quoril {

void SkillButton::Describe(Engine::Type<SkillButton>& type) {
    type.Field("_icon", &SkillButton::_icon);
    type.Field("_reloadImage", &SkillButton::_reloadImage);
    type.Field("_reloadText", &SkillButton::_reloadText);
    type.Field("_lock", &SkillButton::_lock);
    type.Field("_upgradeView", &SkillButton::_upgradeView);
    type.Field("_icons", &SkillButton::_icons);
    type.Event("Pressed", &SkillButton::Pressed);
    type.Event("Reloaded", &SkillButton::Reloaded);
}

void SkillButton::SetSkillInfo(JobType jobT, int skillId, int skillLv) {
    BaseSkillButton::SetSkillInfo(jobT, skillId, skillLv);
    _upgradeView->Init(skillId);
    _icon->SetSprite(_icons.Of(jobT));
    Unlock();
}

void SkillButton::Unlock() {
    m_Button->SetInteractable(true);
    _lock->GetNode().SetActive(false);
}

void SkillButton::Reload() { m_ReadyTime = Engine::Time::Now() + m_CoolTime; }

// Negative once the moment has passed: ready at 12 and now at 15 gives -3, which counts as no time
// left.
float SkillButton::TimeLeft() const { return static_cast<float>(m_ReadyTime - Engine::Time::Now()); }

void SkillButton::UpdateAdditionLogic(float) {
    // A shade that is still on with no time left marks the end of a cool-down. The test must come
    // before ShowReload, which hides the shade and so keeps the event from being raised again in
    // the next frame.
    if (_reloadImage->GetNode().IsActiveSelf() && !IsReloading())
        Reloaded.Raise();
    ShowReload(*_reloadImage, *_reloadText, TimeLeft(), m_CoolTime);
    _icon->SetGreyed(LacksMana());
}

} // namespace Quoril
