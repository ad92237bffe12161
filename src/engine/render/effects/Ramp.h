/// Values that content gives loosely: one that varies at random, and one that changes over a life or a length.
#pragma once

#include "engine/base/Random.h"
#include "engine/content/Reader.h"

namespace Engine {

/// A number, or [least, most].
struct Spread {
    static Spread Read(const Reader& reader);

    float Draw(RandomStream& random) const { return min == max ? min : random.Range(min, max); }
    float Middle() const { return (min + max) / 2; }

    float min = 0, max = min;
};

/// A value from time 0 to time 1: one value, a list of evenly spaced ones, or { "0": a, "0.2": b, "1": c }.
template <class T>
class Ramp {
public:
    static Ramp Read(const Reader& reader);

    Ramp() = default;
    explicit Ramp(T constant) : m_Keys{Key{0, constant}} {}
    Ramp(T from, T to) : m_Keys{Key{0, from}, Key{1, to}}, m_Count(2) {}

    T At(float time) const {
        if (time <= m_Keys[0].time)
            return m_Keys[0].value;
        for (std::size_t i = 1; i < m_Count; ++i)
            if (const Key& from = m_Keys[i - 1], &to = m_Keys[i]; time < to.time)
                return Lerp(from.value, to.value, (time - from.time) / (to.time - from.time));
        return m_Keys[m_Count - 1].value;
    }

private:
    struct Key {
        float time;
        T value;
    };

    std::array<Key, 8> m_Keys{};
    std::size_t m_Count = 1;
};

} // namespace Engine
