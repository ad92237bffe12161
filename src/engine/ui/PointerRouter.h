/// Finds what lies under each pointer and tells it of presses, clicks and drags. Pointer.h has the rules.
#pragma once

#include "engine/base/Object.h"
#include "engine/input/Input.h"
#include "engine/math/Box2.h"
#include "engine/ui/Pointer.h"

#include <optional>

namespace Engine {

class Node;
class Rect;

class PointerRouter {
public:
    /// A Rect that stops pointers.
    struct Surface {
        Rect* rect;
        std::optional<Box2> clip;
    };

    /// Where a pointer at some point would go; each may be null.
    struct Reach {
        Rect* surface = nullptr;
        Node* pressed = nullptr;
        Node* dragged = nullptr;
    };

    /// From the bottom to the top; good until the next call.
    std::span<const Surface> Surfaces();
    Reach ReachAt(Vec2 point) { return ReachAt(point, Surfaces()); }
    static Reach ReachAt(Vec2 point, std::span<const Surface> surfaces);

    void Route();

private:
    /// A finger or a key that is down on something.
    struct Hold {
        PointerEvent event;
        Key key = Key::None;
        Ref<Node> pressed;
        Ref<Node> dragged;
        bool dragging = false;
    };

    void RouteTouch(const Touch& touch);
    void RouteKey(Key key);
    void Begin(const Reach& reach, const PointerEvent& event, Key key);
    bool IsHeld(const Node* node) const;
    static void Move(Hold& hold);
    static void EndPress(Hold& hold, bool clicks);
    static void EndDrag(Hold& hold);

    std::vector<Surface> m_Surfaces;
    std::vector<Hold> m_Holds;
};

} // namespace Engine
