/// Finds the pixels that a triangle covers.
#pragma once

#include <glm/glm.hpp>

namespace Bake {

/// Calls `visit(x, y, weights of the corners)` for each covered pixel, whichever way the triangle faces.
void Rasterize(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::ivec2 size, auto visit) {
    const auto cross = [](glm::vec2 u, glm::vec2 v) { return u.x * v.y - u.y * v.x; };
    const float area = cross(b - a, c - a);
    if (area == 0)
        return;
    const glm::vec2 limit(size);
    const glm::ivec2 first(glm::clamp(glm::ceil(glm::min(a, glm::min(b, c)) - 0.5f), glm::vec2(0), limit));
    const glm::ivec2 end(glm::clamp(glm::floor(glm::max(a, glm::max(b, c)) + 0.5f), glm::vec2(0), limit));
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x) {
            const glm::vec2 center(x + 0.5f, y + 0.5f);
            const glm::vec2 toA = a - center, toB = b - center, toC = c - center;
            const glm::vec3 weights = glm::vec3(cross(toB, toC), cross(toC, toA), cross(toA, toB)) / area;
            if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0)
                visit(x, y, weights);
        }
}

} // namespace Bake
