/*
 * Turns a finger's place, or the keyboard's axes, into a tilt no longer than 1 and moves the knob
 * to match. A drag stores the tilt and lifting the finger clears it; while it is empty, Direction
 * reads the axes instead. The late update draws the knob from Direction, so the two agree.
 */
#include "engine/ui/widgets/Joystick.h"

#include "engine/base/Failure.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "engine/ui/Rect.h"

namespace Engine {
namespace {

/// How quickly the knob catches up with a key or returns to the middle, in radii a second.
constexpr float KnobSpeed = 14;

Ref<Joystick> s_Current;

// Shortens (3, 4) to (0.6, 0.8) but leaves (0.3, 0.4) alone; dividing by at least 1 also keeps a
// zero tilt valid.
Vec2 AtMostOne(Vec2 tilt) { return tilt / std::max(glm::length(tilt), 1.0f); }

} // namespace

void Joystick::Describe(Type<Joystick>& type) {
    type.Field("knob", &Joystick::m_Knob);
    type.Field("radius", &Joystick::m_Radius);
}

Joystick* Joystick::Current() { return s_Current; }

Vec2 Joystick::Direction() const {
    if (!IsRunning() || !IsInteractable())
        return Vec2(0);
    return m_Tilt ? *m_Tilt : AtMostOne(Input::Axes());
}

Vec2 Joystick::ScreenPointFor(Vec2 direction) const { return Rect::Of(GetNode()).LocalToScreen(direction * m_Radius); }

void Joystick::OnLoaded() {
    Control::OnLoaded();
    // OnDrag divides by the radius.
    if (m_Radius <= 0)
        throw Failure("the radius must be above 0");
}

void Joystick::OnEnable() { s_Current = this; }

void Joystick::OnLateUpdate(float) {
    if (!m_Knob)
        return;
    const Vec3 place(Direction() * m_Radius, 0);
    // Under a finger the knob jumps to its place. Otherwise it glides: with a radius of 70 it
    // makes 980 units a second, from middle to rim in 1/14 of a second.
    if (place != m_Knob->LocalPosition())
        m_Knob->SetLocalPosition(
            m_Tilt ? place : MoveToward(m_Knob->LocalPosition(), place, KnobSpeed * m_Radius * Time::UnscaledDelta()));
}

void Joystick::OnPointerUp(const PointerEvent&) { m_Tilt.reset(); }

void Joystick::OnDrag(const PointerEvent& event) {
    m_Tilt = AtMostOne(Rect::Of(GetNode()).ScreenToLocal(event.position) / m_Radius);
}

} // namespace Engine
