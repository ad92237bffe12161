/// What a component implements to hear fingers and the mouse.
///
/// A pointer goes to the topmost Rect under it that blocks or has a handler on its node. A drag goes on up to the
/// nearest DragHandler, but not past a Rect that blocks. Where it meets no Rect, the pointer goes through the main
/// camera to the first collider with a PressHandler on or above its node. A node that one pointer holds ignores the
/// others.
#pragma once

#include "engine/math/Math.h"

namespace Engine {

/// Points are in pixels from the bottom left of the screen.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    /// The movement in this frame.
    Vec2 delta;
    Vec2 pressPosition;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every down, also when the press was cancelled or the node was switched off in between.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the up, if the pointer is still over the node and no drag has begun.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// The pointer has moved a little way from where it went down.
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In each frame in which it moves from then on.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

} // namespace Engine
