/// Hands the drags on its Rect to whoever content wires to it.
#pragma once

#include "core/Common.h"
#include "engine/ui/Pointer.h"

namespace Quoril {

class DragTracker : public Engine::Component, public Engine::DragHandler {
public:
    static void Describe(Engine::Type<DragTracker>& type);

    /// With this frame's movement, in pixels.
    Engine::Event<Vec2> Dragged;

    void OnDrag(const Engine::PointerEvent& event) override { Dragged.Raise(event.delta); }
};

} // namespace Quoril
