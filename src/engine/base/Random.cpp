/*
 * Derives whole numbers, fractions and points from one 64-bit state that each draw advances.
 */
#include "engine/base/Random.h"

namespace Engine {

std::uint32_t RandomStream::Bits() {
    // SplitMix64.
    std::uint64_t z = m_State += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((z ^ z >> 31) >> 32);
}

// Keeps 24 bits, which a float holds exactly, so the largest draw gives exactly 1.
float RandomStream::Value() { return static_cast<float>(Bits() >> 8) / 0xffffff; }

int RandomStream::Range(int min, int max) {
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 bits to the span: from 0 to 10, a draw of 0x80000000 gives 5.
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() * span >> 32));
}

// Points outside the circle are redrawn, so a call uses a varying number of draws.
Vec2 RandomStream::InsideUnitCircle() {
    for (;;)
        if (const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; glm::dot(point, point) <= 1)
            return point;
}

Vec3 RandomStream::InsideUnitSphere() {
    for (;;)
        if (const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; glm::dot(point, point) <= 1)
            return point;
}

} // namespace Engine
