#include "engine/text/TextLayout.h"

#include "engine/base/Text.h"
#include "engine/text/Font.h"

#include <bit>

namespace Engine {
namespace {

constexpr char32_t Unreadable = U'?';
constexpr float ShrinkStep = 0.95f;
/// An excess too small to see.
constexpr float Slack = 0.5f;
/// Enough for any number, so that a counter never has to grow its list.
constexpr std::size_t UsualLetters = 16;

/// Removes and returns the first character.
char32_t TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    const int length = std::countl_one(lead);
    utf8.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Unreadable;
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (utf8.empty() || (utf8.front() & 0xc0) != 0x80)
            return Unreadable;
        code = code << 6 | (utf8.front() & 0x3f);
        utf8.remove_prefix(1);
    }
    return code;
}

/// Calls `place(code, x)` for each character and returns the width, both in multiples of the font size.
template <class Place>
float Trace(std::string_view utf8, const Font& font, Place place) {
    float pen = 0;
    for (char32_t previous = 0; !utf8.empty();) {
        const char32_t code = std::max(TakeCharacter(utf8), U' ');
        pen += font.Kerning(std::exchange(previous, code), code);
        place(code, pen);
        pen += font.Advance(code);
    }
    return pen;
}

/// Whether a line may end before `word[at]`: after a slash that does not begin a double one, or a hyphen, or before a
/// dot, a question mark or an ampersand. So an address breaks where a reader expects it to go on.
bool MayBreakBefore(std::string_view word, std::size_t at) {
    const char before = word[at - 1], after = word[at];
    return (before == '/' && after != '/') || before == '-' || after == '.' || after == '?' || after == '&';
}

/// The length of the longest start of the word that fits the width and ends where a line may break; the whole word
/// when no such start fits.
std::size_t BreakWithin(std::string_view word, const Font& font, float width) {
    for (std::size_t at = word.size() - 1; at > 0; --at)
        if (MayBreakBefore(word, at) && Trace(word.substr(0, at), font, [](char32_t, float) {}) <= width)
            return at;
    return word.size();
}

/// Removes and returns as many words as fit the width, and at least one, or of a word too long for a line as much as
/// fits up to a place where it may break.
std::string_view TakeLine(std::string_view& paragraph, const Font& font, float width) {
    std::size_t end = 0;
    for (float used = 0; end < paragraph.size();) {
        const std::size_t next = std::min(paragraph.find(' ', end + 1), paragraph.size());
        used += Trace(paragraph.substr(end, next - end), font, [](char32_t, float) {});
        if (used > width && end > 0)
            break;
        if (used > width && (end = BreakWithin(paragraph.substr(0, next), font, width)) < next)
            break;
        end = next;
    }
    const std::string_view line = paragraph.substr(0, end);
    paragraph = Trimmed(paragraph.substr(end));
    return line;
}

} // namespace

void TextLayout::Arrange(std::string_view utf8, const Style& style) {
    m_Letters.reserve(UsualLetters);
    Vec2 extent;
    for (m_Size = style.size;; m_Size = std::max(m_Size * ShrinkStep, style.smallestSize)) {
        SetLines(utf8, style);
        extent = {m_Width, m_Size * (1 + style.lineSpacing * static_cast<float>(m_LineCount - 1))};
        m_Overflows = !m_Letters.empty() && glm::any(glm::greaterThan(extent, style.box + Slack));
        if (!m_Overflows || m_Size <= std::max(style.smallestSize, 1.0f))
            break;
    }
    m_Bounds = Box2::FromSize((style.box - extent) * style.alignment, extent);
    // Capitals sit in the middle of their line.
    const float firstBaseline = m_Bounds.max.y - m_Size * (1 + style.font->CapHeight()) / 2;
    for (Letter& letter : m_Letters)
        letter.origin.y += firstBaseline;
}

void TextLayout::SetLines(std::string_view utf8, const Style& style) {
    m_Letters.clear();
    m_Width = 0;
    m_LineCount = 0;
    do {
        std::string_view paragraph = TakeUntil(utf8, '\n');
        do
            SetLine(style.wraps ? TakeLine(paragraph, *style.font, style.box.x / m_Size) : std::exchange(paragraph, {}),
                    style);
        while (!paragraph.empty());
    } while (!utf8.empty());
}

void TextLayout::SetLine(std::string_view line, const Style& style) {
    const std::size_t first = m_Letters.size();
    const float baseline = -m_Size * style.lineSpacing * static_cast<float>(m_LineCount++);
    const float width = m_Size * Trace(line, *style.font, [&](char32_t code, float x) {
                            if (code != ' ')
                                m_Letters.push_back({code, {x * m_Size, baseline}});
                        });
    for (Letter& letter : std::span(m_Letters).subspan(first))
        letter.origin.x += (style.box.x - width) * style.alignment.x;
    m_Width = std::max(m_Width, width);
}

} // namespace Engine
