/// A picture in memory: sRGB colours with straight alpha, from 0 to 1, the top row first.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Bake {

class Image {
public:
    explicit Image(glm::ivec2 size = {1, 1}, glm::vec4 fill = glm::vec4(0))
        : m_Size(size), m_Pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

    glm::ivec2 Size() const { return m_Size; }
    glm::vec4& At(int x, int y) { return m_Pixels[y * m_Size.x + x]; }
    const glm::vec4& At(int x, int y) const { return m_Pixels[y * m_Size.x + x]; }
    /// Blends the pixels around a point given from (0, 0) at the top left to (1, 1).
    glm::vec4 Sample(glm::vec2 point) const;

    /// Lays a colour over a pixel.
    void Blend(int x, int y, glm::vec4 color);
    void Paste(const Image& other, glm::ivec2 corner);
    /// Averages squares of `factor` pixels.
    Image Shrunk(int factor) const;
    /// The same picture over a border around everything opaque in it.
    Image Outlined(float width, glm::vec4 color) const;

    /// Without an alpha channel where every pixel is opaque.
    std::string ToPng() const;

private:
    glm::ivec2 m_Size;
    std::vector<glm::vec4> m_Pixels;
};

} // namespace Bake
