/// Remembers that a finger is on the attack button; the hero's controller asks in every frame.
#pragma once

#include "core/Common.h"
#include "engine/ui/Pointer.h"

namespace Quoril {

class AttackButton : public Engine::Component, public Engine::PressHandler {
public:
    /// The newest attack button is shown and held.
    static bool IsHeld() { return Instance && Instance->GetNode().IsActive() && Instance->_isPointerHeld; }

    void OnCreate() override { Instance = this; }
    void OnPointerDown(const Engine::PointerEvent&) override { _isPointerHeld = true; }
    void OnPointerUp(const Engine::PointerEvent&) override { _isPointerHeld = false; }

    static inline Ref<AttackButton> Instance;

private:
    bool _isPointerHeld = false;
};

} // namespace Quoril
