/// The on-screen stick. A finger anywhere in its Rect tilts it; without a finger the keyboard's axes do.
#pragma once

#include "engine/ui/widgets/Control.h"

#include <optional>

namespace Engine {

class Joystick : public Control, public DragHandler {
public:
    static void Describe(Type<Joystick>& type);

    /// The joystick that was enabled last, active or not; null when it is gone.
    static Joystick* Current();

    /// Of length 0 at rest to 1 at full tilt; y is up.
    Vec2 Direction() const;
    /// Where on the screen a finger tilts it that way.
    Vec2 ScreenPointFor(Vec2 direction) const;

    void OnLoaded() override;
    void OnEnable() override;
    void OnLateUpdate(float delta) override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    Ref<Node> m_Knob;
    /// How far the knob travels, in reference units.
    float m_Radius = 70;
    std::optional<Vec2> m_Tilt;
};

} // namespace Engine
