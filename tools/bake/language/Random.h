/// Seeded random numbers and noise that are the same with every standard library.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace Bake {

class Random {
public:
    explicit Random(std::uint64_t seed) : m_State(seed) {}

    /// From `low` up to, but without, `high`.
    float Between(float low, float high);
    float Between(glm::vec2 range) { return Between(range.x, range.y); }
    std::size_t Below(std::size_t count) { return Next() % count; }
    /// Each coordinate between -1 and 1.
    glm::vec3 InCube();

private:
    std::uint64_t Next();

    std::uint64_t m_State;
};

/// Smooth noise between -1 and 1, with features about one unit wide.
float Noise(glm::vec3 point);

} // namespace Bake
