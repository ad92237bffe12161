/*
 * Flips a stored state on a click and shows one of two views for it; SetOn is the one path that
 * raises Changed.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/scene/Type.h"

namespace Engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Field("on", &Toggle::m_On);
    type.Field("onView", &Toggle::m_OnView);
    type.Field("offView", &Toggle::m_OffView);
    type.Event("Changed", &Toggle::Changed);
    type.Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(m_On, on) == on)
        return;
    ShowState();
    Changed.Raise(on);
}

void Toggle::OnLoaded() {
    Button::OnLoaded();
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    // The state flips before the button's own click handling, so whatever that runs finds the new
    // state.
    SetOn(!m_On);
    Button::OnPointerClick(event);
}

void Toggle::ShowState() {
    if (m_OnView)
        m_OnView->SetActive(m_On);
    if (m_OffView)
        m_OffView->SetActive(!m_On);
}

} // namespace Engine
