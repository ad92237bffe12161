/// A value between two bounds, shown by the fill of an image. With a handle the player can drag it; without one it is a
/// progress bar.
#pragma once

#include "engine/base/Event.h"
#include "engine/ui/widgets/Control.h"

namespace Engine {

class Image;
class Rect;

class Slider : public Control, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    /// Raised by the player and by the setters, when the value changes.
    Event<float> Changed;

    float Value() const { return m_Value; }
    /// Held between the bounds, and rounded if the slider takes whole numbers only.
    void SetValue(float value);
    float Min() const { return m_Min; }
    float Max() const { return m_Max; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);

    bool TakesPointers() const override { return m_Handle; }

    void OnLoaded() override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    float Allowed(float value) const;
    void ShowValue();

    Ref<Image> m_Fill;
    Ref<Rect> m_Handle;
    float m_Value = 0;
    float m_Min = 0;
    float m_Max = 1;
    bool m_WholeNumbers = false;
};

} // namespace Engine
