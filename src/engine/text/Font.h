/// A typeface. Its ".font.json" file names a font file, which lies beside it or is installed on the machine.
#pragma once

#include "engine/content/Resources.h"

#include <cstdint>
#include <unordered_map>

namespace Engine {

/// Measures are multiples of the font size.
class Font {
public:
    static constexpr std::array Extensions{".font.json"};
    static Asset<Font> Load(const ResourceFile& file);

    /// How much of each pixel a letter covers, from the top row down.
    struct Coverage {
        glm::ivec2 size{0};
        /// From the letter's origin on the baseline to the top left corner, with y up.
        glm::ivec2 corner{0};
        std::vector<std::uint8_t> pixels;
    };

    /// `digits`, if given, draws the digits in this font's place.
    Font(const std::filesystem::path& file, Asset<Font> digits);
    ~Font();

    /// Tells fonts apart, also one that was loaded at the address of an earlier one.
    unsigned Id() const { return m_Id; }
    float CapHeight() const { return m_CapHeight; }
    float Advance(char32_t code) const;
    float Kerning(char32_t left, char32_t right) const;
    Coverage Rasterize(char32_t code, int pixelSize) const;

private:
    class Face;

    bool Borrows(char32_t code) const { return m_Digits && code >= '0' && code <= '9'; }

    unsigned m_Id;
    std::unique_ptr<Face> m_Measuring, m_Drawing;
    Asset<Font> m_Digits;
    float m_CapHeight;
    mutable std::unordered_map<char32_t, float> m_Advances;
};

} // namespace Engine
