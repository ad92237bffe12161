/*
 * Leads a tap and a key release into the same CallPressed. OnLoaded finds the Button, whose clicks
 * are heard only between OnEnable and OnDisable. OnUpdate polls the key and then hands the frame
 * to the subclass.
 */
#include "hud/buttons/PressableActionButton.h"

#include "engine/base/Failure.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Button.h"

namespace Quoril {

void PressableActionButton::Describe(Engine::Type<PressableActionButton>& type) {
    type.Field("_alternativeKey", &PressableActionButton::_alternativeKey);
    type.Method("OnPressBtn", &PressableActionButton::CallPressed);
}

void PressableActionButton::OnLoaded() {
    m_Button = GetNode().Get<Engine::Button>();
    if (!m_Button)
        throw Engine::Failure("an action button needs a Button on its node");
}

void PressableActionButton::OnEnable() { m_Button->Clicked.Subscribe(this, &PressableActionButton::CallPressed); }

void PressableActionButton::OnDisable() { m_Button->Clicked.Unsubscribe(this); }

void PressableActionButton::OnUpdate(float delta) {
    // The key reaches no button that a finger could not: neither a locked one, nor one behind the pause panel.
    const bool reachable = m_Button->IsInteractable() && Engine::Time::Scale() > 0;
    // The cool-down stops only the key here. A tap still reaches CallPressed, so whoever handles
    // the press must check the cool-down as well.
    if (Engine::Input::WasReleased(_alternativeKey) && reachable && !IsReloading())
        CallPressed();
    UpdateAdditionLogic(delta);
}

} // namespace Quoril
