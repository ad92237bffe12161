/// Coloured triangles in the game's space. Seen from the front, cross(b - a, c - a) points at the viewer.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <limits>
#include <vector>

namespace Bake {

constexpr glm::vec3 Up(0, 1, 0);

struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    void Add(glm::vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    glm::vec3 Center() const { return (min + max) / 2.0f; }
    glm::vec3 Size() const { return max - min; }
};

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal = Up;
    glm::vec4 color{1}; ///< sRGB and opacity.
    float glow = 0;
    glm::u8vec2 joints;
    float secondWeight = 0;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<glm::uvec3> triangles;

    Bounds Measure() const;
};

inline glm::vec3 TransformPoint(const glm::mat4& matrix, glm::vec3 point) { return matrix * glm::vec4(point, 1); }

/// A unit vector, or up for a vector without length.
glm::vec3 Direction(glm::vec3 vector);

/// Degrees about x, y and z, applied as roll (z), then pitch (x), then yaw (y).
glm::quat FromEuler(glm::vec3 degrees);

glm::mat4 Compose(glm::vec3 position, glm::quat rotation, glm::vec3 scale);

} // namespace Bake
