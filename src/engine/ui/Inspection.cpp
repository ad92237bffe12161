/*
 * Reports what can be seen and tapped by asking the pointer router and walking the canvas layers.
 * Tappables tries points in the router's surfaces and then in world nodes, keeping a node only if
 * the router names that very node as pressed; CrowdedTappables compares the resulting bounds pair
 * by pair. The text and widget lists come from a separate walk that cuts bounds by the inherited
 * clip and then by the screen. Nothing is cached between calls, so pointers to nodes in a result
 * describe the moment of the call.
 */
#include "engine/ui/Inspection.h"

#include "engine/base/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Walk.h"
#include "engine/ui/widgets/Localize.h"
#include "engine/ui/widgets/Text.h"

#include <algorithm>

namespace Engine::Inspection {
namespace {

/// Where a tap is tried in a rectangle, the middle first.
constexpr Vec2 Probes[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.05f, 0.05f}};

/// How far, in pixels, two boxes may reach into each other, or one past the screen's edge, before it shows.
constexpr float Slack = 1;

Box2 WholeScreen() { return {Vec2(0), Screen::Size()}; }

// A negative amount grows the box instead, which Holds uses to loosen the outer one.
Box2 Shrunk(const Box2& box, float by) { return {box.min + by, box.max - by}; }

// An inner box may stick out by the slack: 0 to 100 still holds -1 to 101.
bool Holds(const Box2& outer, const Box2& inner) {
    const Box2 loose = Shrunk(outer, -Slack);
    return glm::all(glm::lessThanEqual(loose.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, loose.max));
}

// Half the shorter side, so a round widget that is not square is measured as the circle that fits
// inside it.
float Radius(const Box2& box) { return std::min(box.Size().x, box.Size().y) * 0.5f; }

/// How far the nearest point of the box lies outside the circle.
float Gap(const Box2& circle, const Box2& box) {
    // Clamping the middle into the box gives the box's nearest point. With radius 10 and that
    // point 8 away the gap is -2; a middle inside the box gives minus the radius.
    const Vec2 middle = circle.Center();
    return glm::distance(glm::clamp(middle, box.min, box.max), middle) - Radius(circle);
}

bool Overlap(const Tappable& first, const Tappable& second) {
    const Box2 a = first.bounds, b = second.bounds;
    // Both boxes shrink, so 0 to 10 and 9 to 20 become 1 to 9 and 10 to 19 and no longer meet.
    // Nested boxes are let through here, before the shapes matter.
    if (Shrunk(a, Slack).Intersection(Shrunk(b, Slack)).IsEmpty() || Holds(a, b) || Holds(b, a))
        return false;
    // With two radii of 10, centres 17 apart overlap, since 19 is less than 20; centres 18 apart
    // do not.
    if (first.round && second.round)
        return glm::distance(a.Center(), b.Center()) + 2 * Slack < Radius(a) + Radius(b);
    if (first.round || second.round)
        return (first.round ? Gap(a, b) : Gap(b, a)) < -Slack;
    return true;
}

bool IsRaw(const Text& text) {
    const std::string& shown = text.GetText();
    if (shown.find("{[") != std::string::npos)
        return true;
    // The shown string is itself looked up as a term. A term whose translation reads the same is
    // not raw, and this returns before the Localize check.
    if (const std::string* translation = Localization::Find(shown))
        return *translation != shown;
    const Localize* localize = text.GetNode().Get<Localize>();
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // Reached only when the lookup found nothing. Requiring a letter keeps a term such as "100"
    // from being reported.
    return localize && localize->Term() == shown && std::ranges::any_of(shown, isLetter);
}

} // namespace

Node* NodeAt(Vec2 screenPoint) {
    if (!WholeScreen().Contains(screenPoint))
        return nullptr;
    const PointerRouter::Reach reach = Ui::Router().ReachAt(screenPoint);
    // A press target wins over the surface, which matters for a see-through Rect: the node in the
    // world behind it is returned, not the Rect's own.
    return reach.pressed ? reach.pressed : reach.surface ? &reach.surface->GetNode() : nullptr;
}

std::optional<Vec2> ScreenPointOf(Node& node) {
    if (const Rect* rect = node.Get<Rect>())
        return rect->ScreenBounds().Center();
    // A node under a Canvas but without a Rect is placed by the canvas, not by the main camera.
    if (node.GetAbove<Canvas>())
        return Canvas::WorldToScreen(node.Position());
    const Camera* camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    const Collider* collider = node.GetBelow<Collider>();
    const Vec3 point = camera->WorldToScreen(collider ? collider->WorldCenter() : node.Position());
    // A point without positive depth is not in front of the camera, so it yields no screen point.
    return point.z > 0 ? std::optional<Vec2>(point) : std::nullopt;
}

std::vector<Tappable> Tappables() {
    std::vector<Tappable> found;
    // This span lasts until Surfaces is called again, so the taps below use the ReachAt that takes
    // it, not the one that rebuilds the list.
    const std::span<const PointerRouter::Surface> surfaces = Ui::Router().Surfaces();
    const auto tryTap = [&](Node& node, Vec2 point, Box2 bounds) {
        // The router must name this exact node. That one comparison rules out covered and greyed
        // nodes as well as points that a clip hides.
        if (!WholeScreen().Contains(point) || PointerRouter::ReachAt(point, surfaces).pressed != &node)
            return false;
        const Rect* rect = node.Get<Rect>();
        found.push_back({&node, point, bounds, rect && rect->IsRound()});
        return true;
    };
    for (const PointerRouter::Surface& surface : surfaces) {
        const Box2 whole = surface.rect->ScreenBounds();
        const Box2 bounds = surface.clip ? whole.Intersection(*surface.clip) : whole;
        // Probes are spread over the unclipped rectangle. If a view hides its middle, that probe
        // fails and a later one may still land in the visible part; the first success ends the
        // search, so a surface is listed once.
        for (const Vec2& probe : Probes)
            if (tryTap(surface.rect->GetNode(), whole.At(probe), bounds))
                break;
    }
    for (Component* component : Node::FindAll<Component>()) {
        Node& node = component->GetNode();
        // The count keeps a node with several press handlers from being listed twice.
        if (dynamic_cast<PressHandler*>(component) && !node.GetAbove<Canvas>() &&
            std::ranges::count(found, &node, &Tappable::node) == 0)
            if (const std::optional<Vec2> point = ScreenPointOf(node))
                tryTap(node, *point, {});
    }
    return found;
}

std::string Crowding::Describe() const {
    return other ? fmt::format("{} and {} overlap", node->Path(), other->Path())
                 : fmt::format("{} is cut by the edge of the window", node->Path());
}

std::vector<Crowding> CrowdedTappables() {
    std::vector<Tappable> widgets = Tappables();
    // Nodes of the world were added with empty bounds and cannot be compared on the screen.
    std::erase_if(widgets, [](const Tappable& tappable) { return tappable.bounds.IsEmpty(); });
    std::vector<Crowding> found;
    for (auto widget = widgets.begin(); widget != widgets.end(); ++widget) {
        if (!Holds(WholeScreen(), widget->bounds))
            found.push_back({widget->node, nullptr});
        // Stopping before the current widget compares each pair once and never a widget with
        // itself.
        for (auto earlier = widgets.begin(); earlier != widget; ++earlier)
            if (Overlap(*earlier, *widget))
                found.push_back({widget->node, earlier->node});
    }
    return found;
}

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    const auto collect = [&texts](Component& component, Role, const Inherited& state) {
        const Text* text = dynamic_cast<const Text*>(&component);
        if (!text || text->Alpha() <= 0 || text->Layout().Letters().empty())
            return;
        const Box2 ink = state.clip ? text->InkBounds().Intersection(*state.clip) : text->InkBounds();
        // The ink is already cut by the clip, so a difference between the two boxes comes from the
        // screen's edge alone.
        const Box2 seen = ink.Intersection(WholeScreen());
        if (!seen.IsEmpty())
            texts.push_back({&text->GetNode(), text->GetText(), text->Layout().Overflows(), seen != ink, IsRaw(*text),
                             text->PixelSize()});
    };
    for (Canvas* layer : CanvasLayers())
        WalkLayer(layer->GetNode(), collect);
    return texts;
}

std::vector<ShownWidget> ShownWidgets() {
    std::vector<ShownWidget> shown;
    const auto collect = [&shown](Component& component, Role role, const Inherited& state) {
        Node& node = component.GetNode();
        const Rect* rect = node.Get<Rect>();
        if ((role != Role::Graphic && role != Role::Control) || !rect)
            return;
        ShownWidget widget{&node, rect->ScreenBounds()};
        if (role == Role::Graphic) {
            // The cast relies on the walk giving this role only to Graphics. A control skips this
            // block and keeps the default opacity of 1.
            widget.opacity = static_cast<const Graphic&>(component).Alpha();
            if (widget.opacity <= 0)
                return;
            if (const Text* text = dynamic_cast<const Text*>(&component)) {
                if (text->Layout().Letters().empty())
                    return;
                // This replaces the whole entry, so a text that shows at all counts with opacity
                // 1, however faint it is.
                widget = {&node, text->InkBounds()};
            }
        }
        widget.bounds =
            (state.clip ? widget.bounds.Intersection(*state.clip) : widget.bounds).Intersection(WholeScreen());
        if (widget.bounds.IsEmpty())
            return;
        // Only the last entry is compared, so one entry per node depends on the walk visiting a
        // node's components in succession.
        if (shown.empty() || shown.back().node != &node)
            return shown.push_back(widget);
        // Joins the parts of one node: widths 0 to 10 and 5 to 20 become 0 to 20, and opacities
        // 0.3 and 1 become 1.
        ShownWidget& same = shown.back();
        same = {&node,
                {glm::min(same.bounds.min, widget.bounds.min), glm::max(same.bounds.max, widget.bounds.max)},
                std::max(same.opacity, widget.opacity)};
    };
    for (Canvas* layer : CanvasLayers())
        WalkLayer(layer->GetNode(), collect);
    return shown;
}

} // namespace Engine::Inspection
