#include "engine/ui/paint/Pictures.h"

namespace Engine::Pictures {
namespace {

constexpr Vec3 Luminance{0.3f, 0.59f, 0.11f};

/// Spreads one pixel's ink over the disc around it.
void Stamp(Bitmap& picture, glm::ivec2 center, float ink, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            std::uint8_t& alpha = picture.At(center.x + x, center.y + y).a;
            const float cover = Clamp01(radius + ink - glm::length(Vec2(x, y)));
            alpha = std::max(alpha, static_cast<std::uint8_t>(cover * 255 + 0.5f));
        }
    }
}

} // namespace

Bitmap FromLetter(const Font::Coverage& letter, float outline) {
    const int margin = static_cast<int>(std::ceil(outline)) + 1;
    Bitmap picture = Bitmap::Filled(letter.size + 2 * margin, {255, 255, 255, 0});
    for (int y = 0; y < letter.size.y; ++y)
        for (int x = 0; x < letter.size.x; ++x)
            if (const std::uint8_t ink = letter.pixels[y * letter.size.x + x])
                Stamp(picture, {x + margin, y + margin}, ink / 255.0f, outline);
    return picture;
}

Bitmap Framed(const Bitmap& picture) {
    Bitmap framed = Bitmap::Filled(picture.size + 2, {});
    for (int y = 0; y < framed.size.y; ++y)
        for (int x = 0; x < framed.size.x; ++x)
            framed.At(x, y) =
                picture.At(std::clamp(x - 1, 0, picture.size.x - 1), std::clamp(y - 1, 0, picture.size.y - 1));
    return framed;
}

Bitmap Halved(const Bitmap& picture) {
    Bitmap half = Bitmap::Filled(picture.size / 2, {0, 0, 0, 0});
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            Color sum = Color::Clear();
            for (int corner = 0; corner < 4; ++corner) {
                const Color color = picture.At(2 * x + corner % 2, 2 * y + corner / 2).ToColor();
                sum = sum + color.WithAlpha(1) * color.a;
            }
            if (sum.a > 0)
                half.At(x, y) = Rgba::From((sum * (1 / sum.a)).WithAlpha(sum.a / 4));
        }
    }
    return half;
}

void Grey(Bitmap& picture) {
    for (Rgba& pixel : picture.pixels)
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>(glm::dot(Vec3(pixel.r, pixel.g, pixel.b), Luminance));
}

bool IsClear(const Bitmap& picture, const Box2& part) {
    const glm::ivec2 from = part.min * Vec2(picture.size), to = part.max * Vec2(picture.size);
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            if (picture.At(x, y).a > 0)
                return false;
    return true;
}

} // namespace Engine::Pictures
