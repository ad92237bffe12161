/// The rectangle that a node of the interface takes up, tied by anchors to that of the nearest Rect above it.
///
/// The node's own transform stays in charge: its position is the rectangle's pivot, and may be set or tweened like any
/// other. When the rectangle above changes, the node is moved along by as much as its anchor has moved.
#pragma once

#include "engine/math/Box2.h"
#include "engine/scene/Component.h"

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

    /// Moves the node along with its anchor. This happens by itself once a frame.
    void FollowAnchor();

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReadAnchor(const Reader& reader);
    Box2 AreaAbove() const;
    /// Left, bottom, right and top.
    Vec4 m_Inset;
    Box2 m_Anchors{Vec2(0.5f), Vec2(0.5f)};
    Vec2 m_Pivot{0.5f};
    /// Added to the span between the anchors.
    Vec2 m_Size;
    /// The anchor's place in the parent's space when the node last followed it.
    Vec2 m_AnchorPoint;
    bool m_Blocks = false;
    bool m_SeeThrough = false;
    bool m_Round = false;
    mutable Ref<const Rect> m_Above;
    ListPlace m_Place;
};

} // namespace Engine
