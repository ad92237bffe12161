/// Breaks a text into lines and finds the place of each letter, in the units of its box.
#pragma once

#include "engine/math/Box2.h"

#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class Font;

class TextLayout {
public:
    struct Style {
        const Font* font = nullptr;
        Vec2 box;
        /// Where the text sits in the box: (0, 0) is the bottom left, (1, 1) the top right.
        Vec2 alignment{0.5f};
        float size = 0;
        /// A text that does not fit shrinks, down to this size.
        float smallestSize = 0;
        /// From one baseline to the next, as a multiple of the size.
        float lineSpacing = 1;
        bool wraps = false;

        friend bool operator==(const Style&, const Style&) = default;
    };

    struct Letter {
        char32_t code;
        /// On the baseline, from the box's bottom left corner.
        Vec2 origin;
    };

    /// Allocates nothing once it has held a text as long.
    void Arrange(std::string_view utf8, const Style& style);

    /// Without spaces and line breaks.
    std::span<const Letter> Letters() const { return m_Letters; }
    /// The size that the letters ended up with.
    float Size() const { return m_Size; }
    /// Around all lines, from the box's bottom left corner.
    Box2 Bounds() const { return m_Bounds; }
    int LineCount() const { return m_LineCount; }
    bool Overflows() const { return m_Overflows; }

private:
    void SetLines(std::string_view utf8, const Style& style);
    void SetLine(std::string_view line, const Style& style);

    std::vector<Letter> m_Letters;
    float m_Width = 0;
    Box2 m_Bounds;
    float m_Size = 0;
    int m_LineCount = 0;
    bool m_Overflows = false;
};

} // namespace Engine
