/// The walk through a canvas in drawing order, which painting, pointing and inspection share.
#pragma once

#include "engine/math/Box2.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"

#include <optional>

namespace Engine {

class Canvas;

/// What a node takes over from the groups, controls and scrolls on and above it.
struct Inherited {
    Color tint;
    /// In pixels.
    std::optional<Box2> clip;
    /// A pushed button is drawn smaller: each point of the world goes to point * zoom + shift.
    float zoom = 1;
    Vec2 shift{0};
    bool greyed = false;
    bool touchable = true;
};

/// The class of the interface that a component is, or derives from.
enum class Role { None, Canvas, Rect, Group, Control, Scroll, Graphic, Renderer };

/// Looked up by type, which is many times faster than trying each cast.
Role RoleOf(const Component& component);

/// Adds what the node's own components pass on. False when it is hidden or belongs to another layer than `layer`.
bool Inherit(const Node& node, const Node& layer, Inherited& state);

/// What a layer inherits from the nodes above it, all but their clipping; nothing when they hide it.
std::optional<Inherited> InheritedAbove(const Node& node);

/// The canvases that are layers, from the bottom to the top; good until the next call.
std::span<Canvas* const> CanvasLayers();

template <class Visit>
void WalkBelow(Node& node, const Node& layer, Inherited state, Visit& visit) {
    if (!node.IsActive() || !Inherit(node, layer, state))
        return;
    for (const auto& component : node.Components())
        if (component->IsRunning())
            visit(*component, RoleOf(*component), state);
    for (Node* child : node.Children())
        WalkBelow(*child, layer, state, visit);
}

/// Calls `visit(component, role, inherited)` for each running component that shows in the layer that starts at this
/// node. The visit must leave the tree as it is.
template <class Visit>
void WalkLayer(Node& layer, Visit visit) {
    if (const std::optional<Inherited> state = InheritedAbove(layer))
        WalkBelow(layer, layer, *state, visit);
}

} // namespace Engine
