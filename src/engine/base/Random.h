/// Seeded random numbers that are the same on every machine.
#pragma once

#include "engine/base/Service.h"
#include "engine/math/Math.h"

#include <cstdint>

namespace Engine {

/// One stream of numbers. What only decorates (particles, shakes) keeps its own, and so cannot change a fight.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : m_State(seed) {}

    std::uint32_t Bits();
    /// From 0 to 1, both included.
    float Value();
    /// From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t m_State;
};

/// The stream that the game's rules draw from.
class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : m_Stream(seed) {}

    static float Value() { return Self().m_Stream.Value(); }
    static float Range(float min, float max) { return Self().m_Stream.Range(min, max); }
    static int Range(int min, int max) { return Self().m_Stream.Range(min, max); }
    /// One item of a list that is not empty.
    static auto Pick(const auto& items) { return items[Range(0, static_cast<int>(std::size(items)))]; }
    static Vec2 InsideUnitCircle() { return Self().m_Stream.InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return Self().m_Stream.InsideUnitSphere(); }

private:
    RandomStream m_Stream;
};

} // namespace Engine
