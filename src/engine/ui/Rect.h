/// The rectangle that a node of the interface takes up, tied by anchors to that of the nearest Rect above it.
///
/// The node's own transform stays in charge: its position is the rectangle's pivot, and may be set or tweened like any
/// other. When the rectangle above changes, the node is moved along by as much as its anchor has moved.
#pragma once

#include "engine/math/Box2.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

class Reader;

class Rect : public Component {
public:
    static void Describe(Type<Rect>& type);

    /// The node's Rect; a node without one gets one that fills the rectangle above.
    static Rect& Of(Node& node);

    /// In the node's own space, where the pivot is at zero.
    Box2 Area() const;
    Vec2 Size() const { return Area().Size(); }
    /// It stops stretching, if it did.
    void SetSize(Vec2 size);
    Vec2 Pivot() const { return m_Pivot; }

    /// The pivot's offset from the anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// Fractions of the rectangle above. On an axis where they differ, this one stretches with it.
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    /// The upright bounds on the screen, in pixels.
    Box2 ScreenBounds() const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// It stops pointers although no component on its node handles them, as a window or a dimmer does.
    bool Blocks() const { return m_Blocks; }
    void SetBlocks(bool blocks) { m_Blocks = blocks; }
    /// Presses on it go to the colliders in the world behind it, if one wants them; drags stay with it.
    bool IsSeeThrough() const { return m_SeeThrough; }
    /// Pointers reach it within the ellipse that its rectangle holds.
    bool IsRound() const { return m_Round; }

    /// Moves the node along with its anchor. This happens by itself once a frame.
    void FollowAnchor();

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReadAnchor(const Reader& reader);
    void ReadSize(const Reader& reader);
    /// The nearest Rect above; null for one that is tied to the screen.
    const Rect* Above() const;
    /// Identifies the nodes between this one and the Rect above.
    std::uintptr_t Lineage() const;
    /// What the anchors span in the space above, less the insets.
    Box2 Span() const;
    /// The part of the screen that a Rect tied to it spans.
    Box2 ScreenSpan() const;
    glm::bvec2 Stretches() const { return glm::notEqual(m_Anchors.min, m_Anchors.max); }

    Box2 m_Anchors = Box2::Unit();
    /// Left, bottom, right and top; they count on an axis that stretches, and the size on one that does not.
    Vec4 m_Inset{0};
    Vec2 m_Size{0};
    Vec2 m_Pivot{0.5f};
    /// Where the anchor was, and under which parent, when the node last followed it.
    Vec2 m_AnchorPoint{0};
    std::optional<const Node*> m_AnchorParent;
    bool m_AnchorGiven = false;
    bool m_Blocks = false;
    bool m_SeeThrough = false;
    bool m_Round = false;
    mutable Ref<const Rect> m_Above;
    mutable std::optional<std::uintptr_t> m_Lineage;
    ListPlace m_Place;
};

} // namespace Engine
