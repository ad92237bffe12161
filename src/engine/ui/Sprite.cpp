/*
 * Turns a picture file into a sprite with optional stretch margins. The margins come from the text
 * of an SVG and are checked against the size of the texture loaded from the same path. Name and
 * size are the texture's own.
 */
#include "engine/ui/Sprite.h"

#include "engine/base/Text.h"
#include "engine/render/assets/Texture.h"

#include <charconv>

namespace Engine {
namespace {

/// The numbers of the drawing's data-slices attribute: one for all sides, two for across and up, or four.
Vec4 ReadSlices(const ResourceFile& file) {
    constexpr std::string_view Attribute = "data-slices=\"";
    const std::string source = file.ReadAll();
    const std::size_t start = source.find(Attribute);
    if (start == std::string::npos)
        return Vec4(0);
    std::string_view rest = std::string_view(source).substr(start + Attribute.size());
    const std::vector<std::string_view> numbers = Split(TakeUntil(rest, '"'), ' ');
    Vec4 slices;
    for (int side = 0; side < slices.length(); ++side) {
        // With two numbers the index runs 0, 1, 0, 1, so the first serves left and right. An empty
        // list gives empty text, which from_chars rejects before the modulo by zero below is
        // reached.
        const std::string_view number = numbers.empty() ? "" : numbers[side % numbers.size()];
        if (std::from_chars(number.begin(), number.end(), slices[side]).ec != std::errc() ||
            !(slices[side] >= 0 && std::isfinite(slices[side])) || slices.length() % numbers.size() != 0)
            file.Fail("data-slices takes one, two or four numbers");
    }
    return slices;
}

} // namespace

Asset<Sprite> Sprite::Load(const ResourceFile& file) {
    const Vec4 slices = file.file.extension() == ".svg" ? ReadSlices(file) : Vec4(0);
    const auto sprite = std::make_shared<Sprite>(Resources::Require<Texture>(file.path), slices);
    // Opposite margins may meet but not overlap.
    if (slices[0] + slices[2] > sprite->Size().x || slices[1] + slices[3] > sprite->Size().y)
        file.Fail("the slices are larger than the drawing");
    return sprite;
}

const std::string& Sprite::Name() const { return m_Picture->Name(); }

Vec2 Sprite::Size() const { return m_Picture->Size(); }

} // namespace Engine
