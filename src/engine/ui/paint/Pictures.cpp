/*
 * Turns letters and sprites into finished bitmaps pixel by pixel, with no state kept between
 * calls. A letter's coverage becomes a white picture whose alpha holds the shape: inked pixels are
 * spread over discs, and where discs overlap the strongest alpha stays, so their order does not
 * matter. The other functions take a bitmap as it is and frame it, halve it, grey it in place or
 * look for visible pixels in a part of it.
 */
#include "engine/ui/paint/Pictures.h"

namespace Engine::Pictures {
namespace {

constexpr Vec3 Luminance{0.3f, 0.59f, 0.11f};

/// The distance from the middle of a square of `2 * reach + 1` pixels to each of them, row by row.
std::vector<float> Distances(int reach) {
    std::vector<float> distances;
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x)
            distances.push_back(glm::length(Vec2(x, y)));
    return distances;
}

/// Spreads one pixel's ink over the disc around it.
void Stamp(Bitmap& picture, glm::ivec2 center, float ink, float radius, std::span<const float> distances) {
    // The table must come from Distances with this same reach, as it is read in step with the
    // square, and the picture must have that many pixels on every side of the center.
    const int reach = static_cast<int>(std::ceil(radius));
    const float* distance = distances.data();
    for (int y = -reach; y <= reach; ++y) {
        Rgba* row = &picture.At(center.x - reach, center.y + y);
        for (int x = 0; x <= 2 * reach; ++x) {
            std::uint8_t& alpha = row[x].a;
            // With radius 2 and ink 0.5, a pixel at distance 1 is fully covered, one at 2 by half
            // and one at 3 not at all. Ink is at most 1, so nothing beyond the reach could be
            // covered.
            const float cover = Clamp01(radius + ink - *distance++);
            alpha = std::max(alpha, static_cast<std::uint8_t>(cover * 255 + 0.5f));
        }
    }
}

} // namespace

Bitmap FromLetter(const Font::Coverage& letter, float outline) {
    const int reach = static_cast<int>(std::ceil(outline));
    const int margin = reach + 1;
    Bitmap picture = Bitmap::Filled(letter.size + 2 * margin, {255, 255, 255, 0});
    const std::vector<float> distances = Distances(reach);
    // There is no ink outside the letter, so a pixel on its border never counts as amid solid ones
    // and is always stamped.
    const auto ink = [&letter](int x, int y) -> std::uint8_t {
        const bool inside = x >= 0 && y >= 0 && x < letter.size.x && y < letter.size.y;
        return inside ? letter.pixels[y * letter.size.x + x] : 0;
    };
    const auto solid = [&ink](int x, int y) { return ink(x, y) == 255; };
    for (int y = 0; y < letter.size.y; ++y) {
        for (int x = 0; x < letter.size.x; ++x) {
            const std::uint8_t here = ink(x, y);
            if (!here)
                continue;
            // A solid pixel amid solid ones adds nothing to the outline: for every point of its disc, the neighbour
            // toward that point is nearer and as solid. Only its own pixel is left to fill.
            const bool amidSolid = here == 255 && solid(x - 1, y - 1) && solid(x, y - 1) && solid(x + 1, y - 1) &&
                                   solid(x - 1, y) && solid(x + 1, y) && solid(x - 1, y + 1) && solid(x, y + 1) &&
                                   solid(x + 1, y + 1);
            if (amidSolid)
                picture.At(x + margin, y + margin).a = 255;
            else
                Stamp(picture, {x + margin, y + margin}, here / 255.0f, outline, distances);
        }
    }
    return picture;
}

Bitmap Framed(const Bitmap& picture) {
    // The picture needs at least one pixel, so that there is an edge to repeat.
    Bitmap framed = Bitmap::Filled(picture.size + 2, {});
    for (int y = 0; y < framed.size.y; ++y)
        for (int x = 0; x < framed.size.x; ++x)
            framed.At(x, y) =
                picture.At(std::clamp(x - 1, 0, picture.size.x - 1), std::clamp(y - 1, 0, picture.size.y - 1));
    return framed;
}

Bitmap Halved(const Bitmap& picture) {
    // An odd last row or column is dropped: 5 by 4 pixels become 2 by 2.
    Bitmap half = Bitmap::Filled(picture.size / 2, {0, 0, 0, 0});
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            Color sum = Color::Clear();
            for (int corner = 0; corner < 4; ++corner) {
                const Color color = picture.At(2 * x + corner % 2, 2 * y + corner / 2).ToColor();
                // Weighted by alpha, so that clear pixels lend no colour: one opaque red pixel and
                // three clear ones give pure red at alpha 1/4.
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
    // Fractions are cut to whole pixels and the far edge is left out: 0.25 to 0.75 of 10 pixels
    // covers 2 to 6.
    const glm::ivec2 from = part.min * Vec2(picture.size), to = part.max * Vec2(picture.size);
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            if (picture.At(x, y).a > 0)
                return false;
    return true;
}

} // namespace Engine::Pictures
