/*
 * Draws numbers by stepping and mixing a 64-bit state, so equal seeds give equal sequences, and
 * builds noise by seeding one such generator for each corner of a grid cell.
 */
#include "bake/language/Random.h"

namespace Bake {

std::uint64_t Random::Next() {
    std::uint64_t bits = m_State += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::Between(float low, float high) {
    constexpr int MantissaBits = 24;
    // A float holds 24 bits exactly, so the fraction is at most (2^24 - 1) / 2^24 and does not
    // round up to 1.
    return glm::mix(low, high, static_cast<float>(Next() >> (64 - MantissaBits)) / (1 << MantissaBits));
}

glm::vec3 Random::InCube() { return {Between(-1, 1), Between(-1, 1), Between(-1, 1)}; }

float Noise(glm::vec3 point) {
    const glm::ivec3 cell(glm::floor(point));
    const glm::vec3 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 offset(corner & 1, corner >> 1 & 1, corner >> 2);
        // Unsigned numbers let negative cells wrap around. A corner has the same seed from
        // whichever cell it is reached, so the noise has no seams.
        const glm::uvec3 at(cell + offset);
        // The eight products of these weights add up to 1, which keeps the sum within the range of
        // the corners.
        const glm::vec3 weight = glm::mix(1.0f - blend, blend, glm::vec3(offset));
        sum += weight.x * weight.y * weight.z *
               Random(at.x * 73856093u + at.y * 19349663u + at.z * 83492791u).Between(-1, 1);
    }
    return sum;
}

} // namespace Bake
