/// A rational number, for sums that must come out exact where floats would drift: a share of a stage's gold, paid
/// out kill by kill in whole coins.
#pragma once

#include <cmath>
#include <numeric>

namespace Quoril {

struct Fraction {
    /// Always in lowest terms, with a positive denominator.
    long long num = 0;
    long long den = 1;

    static constexpr Fraction Of(long long num, long long den) {
        if (den < 0)
            num = -num, den = -den;
        const long long divisor = std::gcd(num, den);
        return divisor > 1 ? Fraction{num / divisor, den / divisor} : Fraction{num, den};
    }

    /// A value given with at most four decimals, as the tables write them.
    static Fraction Near(double value) { return Of(std::llround(value * 10'000), 10'000); }

    /// Rounded down.
    constexpr long long Whole() const { return num >= 0 ? num / den : -((-num + den - 1) / den); }
    /// What is left below the whole, from 0 up to but not including 1.
    constexpr Fraction Rest() const { return Of(num - Whole() * den, den); }

    constexpr Fraction operator+(Fraction other) const {
        const long long common = std::lcm(den, other.den);
        return Of(num * (common / den) + other.num * (common / other.den), common);
    }

    constexpr bool operator==(const Fraction&) const = default;
};

} // namespace Quoril
