/// Paints in the space of one node at a time, with whatever that node inherits.
#pragma once

#include "engine/render/overlay/OverlayPainter.h"
#include "engine/ui/Walk.h"
#include "engine/ui/paint/Atlas.h"

namespace Engine {

class TextLayout;

class Painter {
public:
    /// One coat of a text: its shadow, its outline or its face.
    struct Coat {
        Color top;
        Color bottom;
        float outline = 0;
        Vec2 offset{0};
    };

    Painter(OverlayPainter& overlay, Atlas& atlas) : m_Overlay(overlay), m_Atlas(atlas) {}
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// What follows is in this node's space. False when the node is scaled to nothing.
    bool Enter(const Node& node, const Inherited& state);
    void SetAdditive(bool additive) { m_Overlay.SetAdditive(additive); }

    /// The sprite as it is best drawn at `magnification` times its own size; plain white for null.
    const Atlas::Patch& PatchOf(const Asset<Sprite>& sprite, float magnification, bool greyed);

    /// Stretches the patch over `area` and shows what lies in `shown`.
    void Stretch(const Atlas::Patch& patch, const Box2& area, const Box2& shown, Color color);
    /// The same, but the sprite's margins keep `scale` times their size.
    void Slice(const Atlas::Patch& patch, const Sprite& sprite, float scale, const Box2& area, const Box2& shown,
               Color color);
    /// Shows the sector from twelve o'clock over `turns` of a circle; negative is counterclockwise.
    void Sweep(const Atlas::Patch& patch, const Box2& area, float turns, Color color);
    void Write(const TextLayout& layout, const Font& font, Vec2 corner, const Coat& coat);
    /// Shows a mesh or particles that stand in the interface's world.
    void Embed(Renderer& renderer);

private:
    Vec2 ToScreen(Vec2 local) const { return m_Origin + m_Axes * local; }
    /// On a whole pixel unless the node is turned or scaled, which keeps edges crisp and motion smooth.
    Vec2 Snapped(Vec2 local) const { return m_Upright ? glm::round(ToScreen(local)) : ToScreen(local); }
    Color Tinted(Color color) const;

    OverlayPainter& m_Overlay;
    Atlas& m_Atlas;
    Inherited m_State;
    Vec2 m_Origin;
    glm::mat2 m_Axes;
    /// The pixels per unit that sprites and letters are drawn with.
    float m_Density = 1;
    bool m_Upright = true;
};

} // namespace Engine
