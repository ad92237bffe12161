/*
 * Counts the cool-down in each update and shows what is left of it as the sprite's fill, which is
 * full again once the button is ready.
 */
#include "hud/older/ActiveSkillButton.h"

#include "engine/scene/Type.h"
#include "engine/ui/widgets/Image.h"
#include "hud/MyHero.h"
#include "hud/older/EffAttachUI.h"

namespace Quoril {

void ActiveSkillButton::Describe(Engine::Type<ActiveSkillButton>& type) {
    type.Field("m_Sprite", &ActiveSkillButton::m_Sprite);
    type.Field("m_EffCoolTimeEnd", &ActiveSkillButton::m_EffCoolTimeEnd);
    type.Method("ResetCoolTime", &ActiveSkillButton::ResetCoolTime);
}

void ActiveSkillButton::ResetCoolTime() {
    constexpr float AlmostOver = 0.01f;
    // A small remainder instead of 0 lets the countdown below cross zero itself, which is where
    // the end is announced.
    if (IsReloading())
        m_CurCoolTime = AlmostOver;
}

void ActiveSkillButton::UpdateAdditionLogic(float delta) {
    const BaseHero* hero = MyHero::Get();
    // The subtraction comes last, so it is skipped when nothing is running or while the hero
    // performs the skill.
    if (IsReloading() && !(hero && hero->IsSkillState(GetEnumID())) && (m_CurCoolTime -= delta) <= 0)
        AnnounceReady(m_EffCoolTimeEnd);
    m_Sprite->SetFill(IsReloading() ? m_CurCoolTime / m_CoolTime : 1);
    m_Sprite->SetGreyed(LacksMana());
}

} // namespace Quoril
