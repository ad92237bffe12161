/*
 * Works out what a node takes over from the components on and above it, and which canvases form
 * layers. Inherit folds one node's components into the state. InheritedAbove runs it from the root
 * down to a layer's parent, and the walk in the header carries on from there through the children.
 */
#include "engine/ui/Walk.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Scroll.h"

#include <algorithm>
#include <unordered_map>

namespace Engine {
namespace {

// At a full dip of 1 a control is drawn at 93% of its size and 82% of its brightness.
constexpr float DipShrink = 0.07f;
constexpr float DipShade = 0.18f;

// The first match wins, so a class that derives from several of these takes the role listed first.
Role FindRole(const Component* component) {
    return dynamic_cast<const Canvas*>(component)     ? Role::Canvas
           : dynamic_cast<const Rect*>(component)     ? Role::Rect
           : dynamic_cast<const Group*>(component)    ? Role::Group
           : dynamic_cast<const Control*>(component)  ? Role::Control
           : dynamic_cast<const Scroll*>(component)   ? Role::Scroll
           : dynamic_cast<const Graphic*>(component)  ? Role::Graphic
           : dynamic_cast<const Renderer*>(component) ? Role::Renderer
                                                      : Role::None;
}

void InheritGroup(const Group& group, Inherited& state) {
    state.tint.a *= Clamp01(group.Alpha());
    state.touchable &= group.IsTouchable();
}

void InheritControl(const Control& control, Inherited& state) {
    state.greyed |= !control.IsInteractable();
    const float dip = control.Dip();
    if (dip == 0)
        return;
    Node& node = control.GetNode();
    const Vec2 center = node.ToWorld({Rect::Of(node).Area().Center(), 0});
    const float shade = 1 - DipShade * Clamp01(dip);
    // Keeps the control's centre in place, and must use the zoom from before the next line changes
    // it. With centre 100, dip 1, zoom 1 and no shift, the shift becomes 7 and the zoom 0.93, so
    // 100 still lands on 93 + 7 = 100.
    state.shift += center * (DipShrink * dip * state.zoom);
    state.zoom *= 1 - DipShrink * dip;
    state.tint = state.tint * Color{shade, shade, shade, 1};
}

void InheritScroll(const Scroll& scroll, Inherited& state) {
    const Box2 bounds = Rect::Of(scroll.GetNode()).ScreenBounds();
    // Nested scrolls narrow the clip to the area they share.
    state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
}

} // namespace

Role RoleOf(const Component& component) {
    static std::unordered_map<const TypeInfo*, Role> roles;
    const auto [entry, isNew] = roles.try_emplace(&component.GetType());
    if (isNew)
        entry->second = FindRole(&component);
    return entry->second;
}

bool Inherit(const Node& node, const Node& layer, Inherited& state) {
    for (const auto& component : node.Components()) {
        const Role role = RoleOf(*component);
        if (role == Role::Canvas) {
            // A disabled canvas hides its whole subtree, while other disabled components merely
            // pass nothing on.
            if (!component->IsEnabled() || (&node != &layer && static_cast<const Canvas&>(*component).Order()))
                return false;
        } else if (!component->IsEnabled()) {
            continue;
        } else if (role == Role::Group) {
            InheritGroup(static_cast<const Group&>(*component), state);
        } else if (role == Role::Control) {
            InheritControl(static_cast<const Control&>(*component), state);
        } else if (role == Role::Scroll) {
            InheritScroll(static_cast<const Scroll&>(*component), state);
        }
    }
    return state.tint.a > 0;
}

std::optional<Inherited> InheritedAbove(const Node& node) {
    const Node* parent = node.Parent();
    if (!parent)
        return Inherited();
    std::optional<Inherited> state = InheritedAbove(*parent);
    // The parent is passed as its own layer, so that a canvas with an order of its own up there
    // does not end the chain.
    if (!state || !Inherit(*parent, *parent, *state))
        return std::nullopt;
    state->clip.reset();
    return state;
}

std::span<Canvas* const> CanvasLayers() {
    static std::vector<Canvas*> layers;
    layers.clear();
    Ui::Canvases().ForEach([](Canvas& canvas) {
        // upper_bound puts a canvas after those of equal depth, so ties keep the order of the
        // list.
        if (canvas.IsLayer())
            layers.insert(std::ranges::upper_bound(layers, canvas.OverlayDepth(), {}, &Canvas::OverlayDepth), &canvas);
    });
    return layers;
}

} // namespace Engine
