/// A skill button with its icon, lock, cool-down dial and upgrade marks. It is greyed while the mana is short.
#pragma once

#include "hud/buttons/BaseSkillButton.h"
#include "lobby/heroes/JobIcons.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quoril {

class SkillUpgradeView;

class SkillButton : public BaseSkillButton {
public:
    static void Describe(Engine::Type<SkillButton>& type);

    /// Also unlocks the button.
    void SetSkillInfo(JobType jobT, int skillId, int skillLv) override;
    void Reload() override;
    void ResetReloading() { m_ReadyTime = 0; }
    bool IsReloading() const override { return TimeLeft() > 0; }
    void CallPressed() override { Pressed.Raise(*this); }

    Engine::Event<SkillButton&> Pressed;
    /// The cool-down has ended.
    Engine::Event<> Reloaded;

private:
    void Unlock();
    float TimeLeft() const;
    void UpdateAdditionLogic(float delta) override;

    Ref<Engine::Image> _icon, _reloadImage, _lock;
    Ref<Engine::Text> _reloadText;
    Ref<SkillUpgradeView> _upgradeView;
    JobIcons _icons;
    /// On the game's clock, so that the cool-down goes on while the controls are hidden.
    double m_ReadyTime = 0;
};

} // namespace Quoril
