/// What a player can see and touch right now: for programs that play the game, and for widgets that keep clear.
#pragma once

#include "engine/math/Box2.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Engine {

class Node;

namespace Inspection {

/// The letters' size in pixels under which a text cannot be read.
constexpr float SmallestReadable = 10;

struct Tappable {
    Node* node;
    /// A point on the screen at which a tap reaches the node.
    Vec2 point;
    /// The part of the screen that the widget takes up, within any view that clips it; empty for a node of the world.
    Box2 bounds;
    /// Only the circle within the bounds answers.
    bool round = false;
};

/// Two widgets that answer taps and lie partly over one another; or, with `other` null, one that the edge of the
/// screen cuts.
struct Crowding {
    Node* node;
    Node* other;

    /// Says what is wrong, naming the widgets by their paths.
    std::string Describe() const;
    friend std::ostream& operator<<(std::ostream& out, const Crowding& crowding) { return out << crowding.Describe(); }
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
    /// The size of its letters on the screen, in pixels.
    float pixels;

    bool IsTooSmall() const { return pixels < SmallestReadable; }
};

/// An image, text or control that shows, and the part of the screen that it takes up within any view that clips it:
/// for a text, that of its letters.
struct ShownWidget {
    Node* node;
    Box2 bounds;
    /// Below 1 for an image that lets what lies under it show through, as a glow or a shade does.
    float opacity = 1;
};

/// The node whose handlers a tap at the point would reach, else the one that blocks it; null for none.
Node* NodeAt(Vec2 screenPoint);

/// The middle of the node's Rect on the screen; for a node of the world, its collider as the main camera sees it.
std::optional<Vec2> ScreenPointOf(Node& node);

/// The widgets and colliders that would answer a tap: not covered, not greyed out, and on the screen.
std::vector<Tappable> Tappables();

/// A widget that lies wholly within another, as a button on a card that answers taps as well, crowds nothing.
std::vector<Crowding> CrowdedTappables();

/// From the bottom to the top.
std::vector<VisibleText> VisibleTexts();

/// From the bottom to the top, one for each node.
std::vector<ShownWidget> ShownWidgets();

} // namespace Inspection
} // namespace Engine
