/*
 * Lays a text out on demand and paints it in up to three passes. The setters only store values;
 * Layout compares them, along with the Rect's size, to those of its last run and arranges again if
 * something differs. Paint, InkBounds and PixelSize go through Layout, so they agree on the size
 * the letters were shrunk to.
 */
#include "engine/ui/widgets/Text.h"

#include "engine/scene/Type.h"
#include "engine/text/Font.h"
#include "engine/text/Localization.h"
#include "engine/ui/Placing.h"
#include "engine/ui/Rect.h"
#include "engine/ui/paint/Painter.h"

namespace Engine {
namespace {

constexpr std::string_view DefaultFont = "UI/Fonts/Text";
constexpr float ShadowAlpha = 0.6f;

} // namespace

void Text::Describe(Type<Text>& type) {
    type.Field("text", &Text::m_Text);
    type.Field("font", &Text::m_Font);
    type.Field("size", &Text::m_Size);
    type.Field("align", [](Text& text, const Reader& reader) { text.m_Alignment = ReadPlace(reader); });
    type.Field("wrap", &Text::m_Wraps);
    type.Field("shrink", &Text::m_Shrink);
    type.Field("lineSpacing", &Text::m_LineSpacing);
    type.Field("outline", &Text::m_Outline);
    type.Field("outlineColor", &Text::m_OutlineColor);
    type.Field("shadow", &Text::m_Shadow);
    type.Field("shade", &Text::m_Shade);
    type.Method("SetText", &Text::SetText);
}

void Text::SetText(std::string_view text) {
    if (text == m_Text)
        return;
    m_Text = text;
    m_Changed = true;
}

void Text::SetNumber(long long number) { SetText(Grouped(number)); }

void Text::SetFormatted(fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer buffer;
    fmt::vformat_to(fmt::appender(buffer), format, args);
    SetText({buffer.data(), buffer.size()});
}

const TextLayout& Text::Layout() const {
    if (!m_Font)
        m_Font = Resources::Require<Font>(DefaultFont);
    const TextLayout::Style style{m_Font.get(),      GetRect().Size(), m_Alignment, m_Size,
                                  m_Size * m_Shrink, m_LineSpacing,    m_Wraps};
    // The exchange stands first so that the flag is cleared even when the style differs too; the
    // other way round, the next call would arrange the same text again. A new font size or Rect
    // size needs no flag, since both are part of the style.
    if (std::exchange(m_Changed, false) || style != m_Style) {
        m_Style = style;
        m_Layout.Arrange(m_Text, style);
    }
    return m_Layout;
}

Box2 Text::InkBounds() const {
    const Rect& rect = GetRect();
    const Box2 ink = Layout().Bounds();
    const Vec2 from = rect.LocalToScreen(rect.Area().min + ink.min), to = rect.LocalToScreen(rect.Area().min + ink.max);
    // A turned or mirrored Rect can swap the corners on the screen, so they are sorted again.
    return {glm::min(from, to), glm::max(from, to)};
}

float Text::PixelSize() const {
    const Rect& rect = GetRect();
    const Vec2 corner = rect.Area().min;
    return glm::distance(rect.LocalToScreen(corner + Vec2(0, Layout().Size())), rect.LocalToScreen(corner));
}

void Text::Paint(Painter& painter) const {
    if (m_Text.empty() || Alpha() <= 0 || m_Size <= 0)
        return;
    const TextLayout& layout = Layout();
    const Vec2 corner = GetRect().Area().min;
    // The outline shrinks with the letters: 2 at size 26, laid out at 13, gives 1. The early
    // return above keeps the divisor over zero.
    const float outline = m_Outline * layout.Size() / m_Size;
    const Color rim = m_OutlineColor.WithAlpha(m_OutlineColor.a * Alpha());
    // Shadow first, then rim, then letters, so that each pass lies over the one before.
    if (m_Shadow > 0) {
        const Color shadow = rim.WithAlpha(rim.a * ShadowAlpha);
        painter.Write(layout, *m_Font, corner, {shadow, shadow, outline, {0, -m_Shadow}});
    }
    if (outline > 0)
        painter.Write(layout, *m_Font, corner, {rim, rim, outline});
    painter.Write(layout, *m_Font, corner, {GetColor(), GetColor() * m_Shade});
}

} // namespace Engine
