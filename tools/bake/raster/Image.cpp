/*
 * Samples, blends, shrinks, outlines and encodes pictures held as rows of floating-point pixels.
 * Blend holds the rule for laying one colour over another; Paste applies it pixel by pixel, and
 * Outlined finishes with a Paste of the original over its border. Alpha is not multiplied into the
 * colours, so Shrunk has to weigh them by it before averaging.
 */
#include "bake/raster/Image.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace Bake {

glm::vec4 Image::Sample(glm::vec2 point) const {
    // Pixel centres lie at halves: across a picture 4 wide, 0.5 becomes 1.5, midway between pixels
    // 1 and 2. Points beyond the outer centres take the colour of the edge.
    const glm::vec2 at = glm::clamp(point * glm::vec2(m_Size) - 0.5f, glm::vec2(0), glm::vec2(m_Size - 1));
    const glm::ivec2 low(at), high = glm::min(low + 1, m_Size - 1);
    const glm::vec2 share = glm::fract(at);
    return glm::mix(glm::mix(At(low.x, low.y), At(high.x, low.y), share.x),
                    glm::mix(At(low.x, high.y), At(high.x, high.y), share.x), share.y);
}

void Image::Blend(int x, int y, glm::vec4 color) {
    glm::vec4& pixel = At(x, y);
    // Half-clear paint over a half-clear pixel gives an alpha of 0.75, of which the new colour
    // holds two thirds.
    const float alpha = color.a + pixel.a * (1 - color.a);
    // Clear pixels take the colour too, or filtering would draw a dark fringe around what is painted.
    pixel = {glm::mix(glm::vec3(pixel), glm::vec3(color), alpha > 0 ? color.a / alpha : 1), alpha};
}

void Image::Paste(const Image& other, glm::ivec2 corner) {
    // Only the overlap is visited, so the corner may be negative or the other picture stick out.
    // Clear pixels are skipped, since Blend would let them recolour clear pixels below.
    const glm::ivec2 first = glm::max(corner, 0), end = glm::min(corner + other.m_Size, m_Size);
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x)
            if (const glm::vec4 color = other.At(x - corner.x, y - corner.y); color.a > 0)
                Blend(x, y, color);
}

// One opaque red pixel and three clear ones shrink by 2 to pure red with alpha 0.25. Rows and
// columns beyond a multiple of the factor are dropped: a width of 7 becomes 3.
Image Image::Shrunk(int factor) const {
    Image small(m_Size / factor);
    for (int y = 0; y < small.m_Size.y * factor; ++y)
        for (int x = 0; x < small.m_Size.x * factor; ++x)
            small.At(x / factor, y / factor) += glm::vec4(glm::vec3(At(x, y)), 1) * At(x, y).a;
    for (glm::vec4& pixel : small.m_Pixels)
        if (pixel.a > 0)
            pixel = {glm::vec3(pixel) / pixel.a, pixel.a / (factor * factor)};
    return small;
}

Image Image::Outlined(float width, glm::vec4 color) const {
    if (width <= 0)
        return *this;
    const int reach = static_cast<int>(std::ceil(width));
    Image outlined(m_Size, {glm::vec3(color), 0});
    for (int y = 0; y < m_Size.y; ++y)
        for (int x = 0; x < m_Size.x; ++x) {
            float& cover = outlined.At(x, y).a;
            for (int nearY = std::max(y - reach, 0); nearY <= std::min(y + reach, m_Size.y - 1); ++nearY)
                for (int nearX = std::max(x - reach, 0); nearX <= std::min(x + reach, m_Size.x - 1); ++nearX) {
                    // Full up to the width, then fading to 0 one pixel further: for a width of 2,
                    // a distance of 2.5 gives 0.5. Negative values lose to the cover already
                    // there.
                    const float nearness = std::min(width + 1 - glm::length(glm::vec2(nearX - x, nearY - y)), 1.0f);
                    cover = std::max(cover, At(nearX, nearY).a * nearness * color.a);
                }
        }
    outlined.Paste(*this, {0, 0});
    return outlined;
}

std::string Image::ToPng() const {
    const bool opaque = std::ranges::all_of(m_Pixels, [](glm::vec4 pixel) { return pixel.a >= 1; });
    std::vector<png_byte> bytes;
    for (const glm::vec4& pixel : m_Pixels)
        for (int channel = 0; channel < (opaque ? 3 : 4); ++channel)
            bytes.push_back(static_cast<png_byte>(std::lround(glm::clamp(pixel[channel], 0.0f, 1.0f) * 255)));

    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = m_Size.x;
    header.height = m_Size.y;
    header.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    // This is an upper bound; the write puts the true length in its place, and the string is then
    // cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&header, png.data(), &size, 0, bytes.data(), 0, nullptr))
        throw std::runtime_error(header.message);
    png.resize(size);
    return png;
}

} // namespace Bake
