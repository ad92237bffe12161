/// The older skill button. It counts its own cool-down, which stands still while the hero performs the skill.
#pragma once

#include "hud/buttons/BaseSkillButton.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Quoril {

class ActiveSkillButton : public BaseSkillButton {
public:
    static void Describe(Engine::Type<ActiveSkillButton>& type);

    bool IsReloading() const override { return m_CurCoolTime > 0; }
    void CallPressed() override { UseSkill(); }
    void Reload() override { m_CurCoolTime = m_CoolTime; }
    /// A running cool-down ends in the next frame, with its effect and sound.
    void ResetCoolTime();

private:
    void UpdateAdditionLogic(float delta) override;

    Ref<Engine::Image> m_Sprite;
    Ref<Node> m_EffCoolTimeEnd;
    float m_CurCoolTime = 0;
};

} // namespace Quoril
