/// Random numbers that are the same on every machine for the same seed.
#pragma once

#include <cstdint>
#include <random>

namespace Bake::Sound {

class Chance {
public:
    explicit Chance(std::uint64_t seed) : m_Engine(seed) {}

    /// From 0 to 1.
    double Unit() { return static_cast<double>(m_Engine() >> 11) * 0x1p-53; }
    /// From -1 to 1.
    double Signed() { return 2 * Unit() - 1; }

private:
    std::mt19937_64 m_Engine;
};

} // namespace Bake::Sound
