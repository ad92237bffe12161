/// Binds the skill buttons to the active hero's slots, at the battle's start and at each level-up.
#pragma once

#include "core/Common.h"

namespace Quoril {

class BaseSkillButton;

class SkillButtonsInitializer : public Engine::Component {
public:
    static void Describe(Engine::Type<SkillButtonsInitializer>& type);

    /// A button whose slot is empty stays as it is. The others are also offered to auto play.
    void InitializeButtons();

    void OnCreate() override;

private:
    std::vector<Ref<BaseSkillButton>> _skillButtons;
};

} // namespace Quoril
