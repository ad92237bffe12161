/*
 * Relates screen pixels to the interface's reference units and paints what lies below a canvas. An
 * enabled canvas stands in the list kept by Ui. Paint walks a layer and sends its graphics and
 * renderers through one Painter, while a canvas that is no layer returns at once. Rehearse runs
 * the same graphics through a throwaway overlay just to fill the atlas.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/overlay/OverlayPainter.h"
#include "engine/scene/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/Painter.h"

namespace Engine {

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("order", &Canvas::m_Order);
    type.Field("wholeScreen", &Canvas::m_WholeScreen);
}

float Canvas::ScaleFactor() {
    const Vec2 fits = Screen::Size() / Reference;
    return std::min(fits.x, fits.y);
}

Box2 Canvas::ScreenArea() { return Box2::Around(Vec2(0), Screen::Size() / ScaleFactor()); }

Box2 Canvas::FreeArea() {
    Box2 area = ScreenArea();
    // A band taller than the screen leaves an area of no height instead of one turned upside down.
    area.min.y = std::min(area.min.y + Ui::FreeBottom(), area.max.y);
    return area;
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) { return {(screenPoint - Screen::Size() * 0.5f) / ScaleFactor(), 0}; }

// Undoes ScreenToWorld; the depth of the point is dropped.
Vec2 Canvas::WorldToScreen(Vec3 worldPoint) { return Vec2(worldPoint) * ScaleFactor() + Screen::Size() * 0.5f; }

void Canvas::Rehearse(Node& part) {
    OverlayPainter overlay;
    Atlas& atlas = Ui::GetAtlas();
    Painter painter(overlay, atlas);
    // Gathering has to start before the graphics paint, and the packing comes once all have been
    // visited.
    atlas.Gather();
    const Inherited state{.tint = Color::White()};
    part.ForEachBelow(
        [&](Node& node) {
            for (const auto& component : node.Components())
                if (RoleOf(*component) == Role::Graphic && painter.Enter(node, state))
                    static_cast<const Graphic&>(*component).Paint(painter);
        },
        Search::All);
    atlas.PackGathered();
}

// The search starts at the parent, which keeps the canvas itself out of it.
bool Canvas::IsLayer() const { return m_Order || !GetNode().Parent() || !GetNode().Parent()->GetAbove<Canvas>(); }

void Canvas::Paint(OverlayPainter& overlay) {
    if (!IsLayer())
        return;
    Painter painter(overlay, Ui::GetAtlas());
    WalkLayer(GetNode(), [&painter](Component& component, Role role, const Inherited& state) {
        if (role == Role::Graphic && painter.Enter(component.GetNode(), state))
            static_cast<const Graphic&>(component).Paint(painter);
        else if (role == Role::Renderer && painter.Enter(component.GetNode(), state))
            painter.Embed(static_cast<Renderer&>(component));
    });
}

void Canvas::OnEnable() {
    Overlay::OnEnable();
    GetRect();
    // OnDisable takes the canvas out by this same place, so the two calls must stay paired.
    Ui::Canvases().Add(*this, m_CanvasPlace);
}

void Canvas::OnDisable() {
    Overlay::OnDisable();
    Ui::Canvases().Remove(m_CanvasPlace);
}

} // namespace Engine
