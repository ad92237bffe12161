/*
 * Forwards each press straight on and keeps no state: a skill press goes to the very button handed
 * in, while a rush press carries no button and goes to the static ActionRules.
 */
#include "hud/buttons/SkillButtonsProcessor.h"

#include "engine/scene/Type.h"
#include "hud/buttons/ActionRules.h"
#include "hud/buttons/SkillButton.h"

namespace Quoril {

void SkillButtonsProcessor::Describe(Engine::Type<SkillButtonsProcessor>& type) {
    type.Method("OnButtonPressed", &SkillButtonsProcessor::OnButtonPressed);
    type.Method("OnRushButtonPressed", &SkillButtonsProcessor::OnRushButtonPressed);
}

void SkillButtonsProcessor::OnButtonPressed(SkillButton& button) { button.UseSkill(); }

void SkillButtonsProcessor::OnRushButtonPressed() { ActionRules::TryRush(); }

} // namespace Quoril
