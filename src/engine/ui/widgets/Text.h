/// Shows a UTF-8 text in its Rect: aligned, wrapped if asked, and shrunk when it would not fit.
#pragma once

#include "engine/content/Resources.h"
#include "engine/math/Box2.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <fmt/format.h>

namespace Engine {

class Text : public Graphic {
public:
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return m_Text; }
    /// Costs nothing when the text is the same, and allocates nothing when it is short.
    void SetText(std::string_view text);
    /// Writes the number as the player's language groups its digits.
    void SetNumber(long long number);

    /// Sets the text without building a string first.
    template <class... Args>
    void Format(fmt::format_string<Args...> format, Args&&... args) {
        SetFormatted(format, fmt::make_format_args(args...));
    }

    /// In reference units.
    float FontSize() const { return m_Size; }
    void SetFontSize(float size) { m_Size = size; }

    /// The text as it is set now.
    const TextLayout& Layout() const;
    /// The part of the screen that the letters take up, in pixels.
    Box2 InkBounds() const;
    /// The size of the letters as they show on the screen, once shrunk to fit and scaled, in pixels.
    float PixelSize() const;

    void Paint(Painter& painter) const override;

private:
    void SetFormatted(fmt::string_view format, fmt::format_args args);

    std::string m_Text;
    mutable Asset<Font> m_Font;
    Vec2 m_Alignment{0.5f};
    float m_Size = 26;
    /// How far it may shrink, as a share of its size.
    float m_Shrink = 0.6f;
    float m_LineSpacing = 1.2f;
    float m_Outline = 0;
    float m_Shadow = 0;
    Color m_OutlineColor = Color::Black();
    /// Multiplies the colour at the foot of the letters.
    Color m_Shade;
    bool m_Wraps = false;
    mutable bool m_Changed = true;
    mutable TextLayout::Style m_Style;
    mutable TextLayout m_Layout;
};

} // namespace Engine
