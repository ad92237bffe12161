/*
 * Computes a rectangle from anchors, insets, size and pivot, and keeps its node in step with the
 * Rect above or the screen. Span places the anchors in the area above, Area picks the span or the
 * fixed size on each axis, and FollowAnchor shifts the node by the anchor's movement since last
 * time. Since that shift is relative, code that changes anchors must settle or record the anchor
 * point as well.
 */
#include "engine/ui/Rect.h"

#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Placing.h"
#include "engine/ui/Ui.h"

#include <limits>

namespace Engine {
namespace {

/// One number for all sides, [across, up], or [left, bottom, right, top].
Vec4 ReadSides(const Reader& reader) {
    return reader.IsList() && reader.Items().size() == 2 ? Vec4(reader.As<Vec2>(), reader.As<Vec2>())
                                                         : reader.As<Vec4>();
}

} // namespace

void Rect::Describe(Type<Rect>& type) {
    type.Field("anchor", [](Rect& rect, const Reader& reader) { rect.ReadAnchor(reader); });
    type.Field("size", [](Rect& rect, const Reader& reader) { rect.ReadSize(reader); });
    // Adds to the node's position rather than replacing it; the first FollowAnchor then adds the
    // anchor point on top.
    type.Field("at", [](Rect& rect, const Reader& reader) {
        rect.GetNode().SetLocalPosition(rect.GetNode().LocalPosition() + Vec3(reader.As<Vec2>(), 0));
    });
    type.Field("pivot", [](Rect& rect, const Reader& reader) { rect.m_Pivot = ReadPlace(reader); });
    type.Field("inset", [](Rect& rect, const Reader& reader) { rect.m_Inset = ReadSides(reader); });
    type.Field("blocks", &Rect::m_Blocks);
    type.Field("seeThrough", &Rect::m_SeeThrough);
    type.Field("round", &Rect::m_Round);
}

void Rect::ReadAnchor(const Reader& reader) {
    m_Anchors = ReadAnchors(reader);
    m_AnchorGiven = true;
}

void Rect::ReadSize(const Reader& reader) {
    reader.Into(m_Size);
    // The default anchors stretch, and a size would not count there. The flag lets a given anchor
    // win whichever field is read first.
    if (!m_AnchorGiven)
        m_Anchors = {Vec2(0.5f), Vec2(0.5f)};
}

Rect& Rect::Of(Node& node) {
    if (Rect* rect = node.Get<Rect>())
        return *rect;
    Rect& rect = node.Add<Rect>();
    rect.FollowAnchor();
    return rect;
}

// Adds up the addresses of the parents as far as the cached Rect, so that a node put in between or
// moved elsewhere changes the sum.
std::uintptr_t Rect::Lineage() const {
    const Node* last = m_Above ? &m_Above->GetNode() : nullptr;
    std::uintptr_t sum = 0;
    for (const Node* node = GetNode().Parent(); node; node = node == last ? nullptr : node->Parent())
        sum += reinterpret_cast<std::uintptr_t>(node);
    return sum;
}

const Rect* Rect::Above() const {
    if (m_Lineage != Lineage()) {
        m_Above = GetNode().Parent() ? GetNode().Parent()->GetAbove<Rect>() : nullptr;
        // Must follow the new search, because Lineage stops at the Rect just stored.
        m_Lineage = Lineage();
    }
    return m_Above;
}

Box2 Rect::Span() const {
    const Rect* above = Above();
    const Box2 area = above ? above->Area() : ScreenSpan();
    const Vec2 stretches(Stretches());
    // Insets count only on a stretching axis: across 0 to 100, with 10 on the left and 20 on the
    // right, this spans 10 to 80.
    return {area.At(m_Anchors.min) + Vec2(m_Inset[0], m_Inset[1]) * stretches,
            area.At(m_Anchors.max) - Vec2(m_Inset[2], m_Inset[3]) * stretches};
}

Box2 Rect::ScreenSpan() const {
    const Canvas* canvas = GetNode().GetAbove<Canvas>();
    return canvas && canvas->IsWholeScreen() ? Canvas::ScreenArea() : Canvas::FreeArea();
}

Box2 Rect::Area() const {
    // Chosen for each axis; Span, which climbs through the Rects above, is needed only if one
    // stretches.
    const Vec2 size = glm::any(Stretches()) ? glm::mix(m_Size, Span().Size(), Stretches()) : m_Size;
    return Box2::FromSize(-size * m_Pivot, size);
}

void Rect::SetSize(Vec2 size) {
    if (glm::any(Stretches())) {
        // Catches up under the old anchors first. They then shrink to one point at the pivot, and
        // recording that point directly keeps the node from jumping.
        FollowAnchor();
        m_Anchors = {m_Anchors.At(m_Pivot), m_Anchors.At(m_Pivot)};
        m_AnchorPoint = Span().min;
    }
    m_Size = size;
}

Vec2 Rect::AnchoredPosition() const { return Vec2(GetNode().LocalPosition()) - m_AnchorPoint; }

void Rect::SetAnchoredPosition(Vec2 position) {
    FollowAnchor();
    GetNode().SetLocalPosition({m_AnchorPoint + position, GetNode().LocalPosition().z});
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    // The first call settles movement under the old anchors; the second carries the node to the
    // new ones, so its offset from the anchor is kept.
    FollowAnchor();
    m_Anchors = {min, max};
    FollowAnchor();
}

void Rect::FollowAnchor() {
    Node& node = GetNode();
    const Vec2 point = Span().At(m_Pivot);
    // Moving by the difference keeps positions set or tweened meanwhile: an anchor going from 100
    // to 120 adds 20 to whatever is there.
    Vec2 shift = point - std::exchange(m_AnchorPoint, point);
    // Whoever gave the node a new parent has also chosen its place there.
    if (m_AnchorParent && *m_AnchorParent != node.Parent())
        shift *= Vec2(Stretches());
    m_AnchorParent = node.Parent();
    if (shift != Vec2(0))
        node.SetLocalPosition(node.LocalPosition() + Vec3(shift, 0));
}

Vec2 Rect::ScreenToLocal(Vec2 screenPoint) const { return GetNode().ToLocal(Canvas::ScreenToWorld(screenPoint)); }

Vec2 Rect::LocalToScreen(Vec2 localPoint) const { return Canvas::WorldToScreen(GetNode().ToWorld({localPoint, 0})); }

Box2 Rect::ScreenBounds() const {
    constexpr float Far = std::numeric_limits<float>::max();
    const Box2 area = Area();
    // Starts inside out, so the first corner sets both ends. All four are needed because a turned
    // node can have any of them outermost.
    Box2 bounds{Vec2(Far), Vec2(-Far)};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = LocalToScreen(area.At(corner));
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

bool Rect::ContainsScreenPoint(Vec2 screenPoint) const {
    const Box2 area = Area();
    if (area.IsEmpty() || GetNode().Scale().x * GetNode().Scale().y == 0)
        return false;
    const Vec2 point = ScreenToLocal(screenPoint);
    // Dividing by the size makes the ellipse a circle of radius 0.5. In a 200 by 100 area, 80 to
    // the right gives 0.4 and hits; 40 up as well gives about 0.57 and misses.
    return m_Round ? glm::length((point - area.Center()) / area.Size()) <= 0.5f : area.Contains(point);
}

void Rect::OnLoaded() { FollowAnchor(); }

void Rect::OnEnable() {
    // Forces a new search for the Rect above before the anchor is followed.
    m_Lineage.reset();
    FollowAnchor();
    Ui::Rects().Add(*this, m_Place);
}

void Rect::OnDisable() { Ui::Rects().Remove(m_Place); }

} // namespace Engine
