/// The root of a piece of interface; only what lies below a canvas is drawn and touched.
///
/// The interface's world is measured in reference units from the centre of the screen, with y up. The screen is 768
/// units high and as wide as its shape makes it; one narrower than 4:3 is 1024 wide and higher instead.
#pragma once

#include "engine/render/overlay/Overlay.h"
#include "engine/ui/Rect.h"

#include <optional>

namespace Engine {

class Canvas : public Overlay {
public:
    static constexpr Vec2 Reference{1024, 768};
    /// Where order 0 lies among the depths of the cameras.
    static constexpr float BaseDepth = 100;

    static void Describe(Type<Canvas>& type);

    /// Pixels per reference unit.
    static float ScaleFactor();
    /// The whole screen, in reference units.
    static Box2 ScreenArea();
    /// The screen less the band at its bottom that is kept free (Ui::KeepBottomFree).
    static Box2 FreeArea();
    static Vec3 ScreenToWorld(Vec2 screenPoint);
    static Vec2 WorldToScreen(Vec3 worldPoint);
    /// Paints a part of the interface that has yet to show, active or not, into nothing, so that its sprites and
    /// letters are in the atlas by its first showing. A finisher's button took 8 ms to make them then.
    static void Rehearse(Node& part);

    /// Higher orders lie on top. A canvas without one is drawn in its place in the canvas above, or else counts as 0.
    std::optional<int> Order() const { return m_Order; }
    void SetOrder(std::optional<int> order) { m_Order = order; }

    /// False for a canvas that is drawn as a part of the one above.
    bool IsLayer() const;
    /// It is laid out over the whole screen, the band kept free at the bottom included.
    bool IsWholeScreen() const { return m_WholeScreen; }
    Rect& GetRect() const { return Rect::Of(GetNode()); }

    float OverlayDepth() const override { return BaseDepth + static_cast<float>(m_Order.value_or(0)); }
    void Paint(OverlayPainter& painter) override;

    void OnLoaded() override { GetRect(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<int> m_Order;
    bool m_WholeScreen = false;
    ListPlace m_CanvasPlace;
};

} // namespace Engine
