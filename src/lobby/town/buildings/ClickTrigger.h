/// Reports a tap on its collider or its Rect, and says where: one listener can serve several of them.
#pragma once

#include "core/Common.h"
#include "engine/ui/Pointer.h"

namespace Quoril {

class ClickTrigger : public Engine::Component, public Engine::PressHandler {
public:
    static void Describe(Engine::Type<ClickTrigger>& type);

    Engine::Event<ClickTrigger&> Clicked;

    /// Also for a button that stands in for the collider.
    void Click() { Clicked.Raise(*this); }

    void OnPointerClick(const Engine::PointerEvent& /*event*/) override { Click(); }
};

} // namespace Quoril
