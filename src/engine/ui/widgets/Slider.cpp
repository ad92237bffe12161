/*
 * Holds a number within bounds and draws it as an image's fill and a handle's position. Setters
 * and drags end in SetValue, which corrects the value, redraws, then raises Changed if the result
 * differs. Loading corrects and redraws too, but raises nothing.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/base/Failure.h"
#include "engine/scene/Type.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Image.h"

namespace Engine {

void Slider::Describe(Type<Slider>& type) {
    type.Field("value", &Slider::m_Value);
    type.Field("min", &Slider::m_Min);
    type.Field("max", &Slider::m_Max);
    type.Field("wholeNumbers", &Slider::m_WholeNumbers);
    type.Field("fill", &Slider::m_Fill);
    type.Field("handle", &Slider::m_Handle);
    type.Event("Changed", &Slider::Changed);
    type.Method("SetValue", &Slider::SetValue);
}

float Slider::Allowed(float value) const {
    const float rounded = m_WholeNumbers ? std::round(value) : value;
    // The bounds win over rounding: with whole numbers and a maximum of 2.5, 2.6 rounds to 3 and
    // yields 2.5.
    return rounded > m_Min ? std::min(rounded, m_Max) : m_Min;
}

void Slider::SetValue(float value) {
    const float before = std::exchange(m_Value, Allowed(value));
    // Redrawn even for an equal value, as SetRange may have changed its share.
    ShowValue();
    if (m_Value != before)
        Changed.Raise(m_Value);
}

void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = std::max(min, max);
    SetValue(m_Value);
}

void Slider::SetWholeNumbers(bool whole) {
    m_WholeNumbers = whole;
    SetValue(m_Value);
}

void Slider::OnLoaded() {
    Control::OnLoaded();
    if (m_Max < m_Min)
        throw Failure("max is below min");
    m_Value = Allowed(m_Value);
    ShowValue();
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!m_Handle)
        return;
    const Rect& track = Rect::Of(*m_Handle->GetNode().Parent());
    // Past the track's ends the share leaves 0 to 1; SetValue brings the result back.
    const float share = (track.ScreenToLocal(event.position).x - track.Area().min.x) / track.Size().x;
    SetValue(Lerp(m_Min, m_Max, share));
}

void Slider::ShowValue() {
    // Equal bounds would divide by zero, so they show as empty.
    const float share = m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0;
    if (m_Fill)
        m_Fill->SetFill(share);
    if (m_Handle)
        m_Handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

} // namespace Engine
