/// Answers a press with a dip and a sound, and a tap with `Clicked`. A key can stand in for the finger.
#pragma once

#include "engine/base/Event.h"
#include "engine/content/Resources.h"
#include "engine/input/Key.h"
#include "engine/ui/widgets/Control.h"

namespace Engine {

class AudioClip;

class Button : public Control {
public:
    static void Describe(Type<Button>& type);

    Event<> Clicked;
    Event<> Pressed;
    Event<> Released;

    bool IsHeld() const { return m_Held; }
    /// While this key is down, every handler on the button's node hears a finger on it, unless the button is covered.
    Key HoldKey() const { return m_Key; }

    float Dip() const override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Asset<AudioClip> m_Sound;
    Key m_Key = Key::None;
    bool m_Held = false;
    bool m_Dips = true;
    double m_ReleaseTime = -1;
};

} // namespace Engine
