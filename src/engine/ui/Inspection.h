/// What a player can see and touch right now, for programs that play the game.
#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Node;

namespace Inspection {

struct Tappable {
    Node* node;
    /// A point on the screen at which a tap reaches the node.
    Vec2 point;
};

struct VisibleText {
    Node* node;
    std::string text;
    /// It does not fit its rectangle, even at its smallest size.
    bool overflows;
    /// It is cut by the edge of the screen.
    bool offScreen;
    /// It shows a term that has no translation, or an unfilled parameter.
    bool raw;
};

/// The node whose handlers a tap at the point would reach, else the one that blocks it; null for none.
Node* NodeAt(Vec2 screenPoint);

/// The middle of the node's Rect on the screen; for a node of the world, its collider as the main camera sees it.
std::optional<Vec2> ScreenPointOf(Node& node);

/// The widgets and colliders that would answer a tap: not covered, not greyed out, and on the screen.
std::vector<Tappable> Tappables();

/// From the bottom to the top.
std::vector<VisibleText> VisibleTexts();

} // namespace Inspection
} // namespace Engine
