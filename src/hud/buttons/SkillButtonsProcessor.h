/// What the presses of the skill buttons and the rush button are wired to.
#pragma once

#include "core/Common.h"

namespace Quoril {

class SkillButton;

class SkillButtonsProcessor : public Engine::Component {
public:
    static void Describe(Engine::Type<SkillButtonsProcessor>& type);

    void OnButtonPressed(SkillButton& button);
    void OnRushButtonPressed();
};

} // namespace Quoril
