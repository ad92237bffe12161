/*
 * Turns pointer events into the button's own events and times the dip that follows them. Press and
 * release share the held flag and the release time, from which Dip works out the depth anew at
 * each call.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "engine/ui/Ui.h"

namespace Engine {
namespace {

constexpr float ReboundSeconds = 0.2f;

} // namespace

void Button::Describe(Type<Button>& type) {
    type.Field("sound", &Button::m_Sound);
    type.Field("key", &Button::m_Key);
    type.Field("dips", &Button::m_Dips);
    type.Event("Clicked", &Button::Clicked);
    type.Event("Pressed", &Button::Pressed);
    type.Event("Released", &Button::Released);
}

float Button::Dip() const {
    if (!m_Dips || m_Held)
        return m_Dips ? 1 : 0;
    // It springs back a little past its rest.
    const float progress = static_cast<float>(Time::RealNow() - m_ReleaseTime) / ReboundSeconds;
    // Starts at 1, passes 0 a third of the way through, stands at 1/3 * cos(Pi) = -0.33 at two
    // thirds and ends at 0.
    return progress < 1 ? (1 - progress) * std::cos(progress * 1.5f * Pi) : 0;
}

void Button::OnPointerDown(const PointerEvent&) {
    m_Held = true;
    if (m_Sound)
        Ui::PlaySound(m_Sound);
    Pressed.Raise();
}

void Button::OnPointerUp(const PointerEvent&) {
    // A release without a press before it raises nothing.
    if (!std::exchange(m_Held, false))
        return;
    m_ReleaseTime = Time::RealNow();
    Released.Raise();
}

void Button::OnPointerClick(const PointerEvent&) { Clicked.Raise(); }

} // namespace Engine
