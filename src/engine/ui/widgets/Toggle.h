/// A button that a tap switches between on and off.
#pragma once

#include "engine/ui/widgets/Button.h"

namespace Engine {

class Toggle : public Button {
public:
    static void Describe(Type<Toggle>& type);

    /// Raised by a tap and by SetOn, when the state changes.
    Event<bool> Changed;

    bool IsOn() const { return m_On; }
    void SetOn(bool on);

    void OnLoaded() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void ShowState();

    Ref<Node> m_OnView, m_OffView;
    bool m_On = false;
};

} // namespace Engine
