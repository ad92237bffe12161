/// A colour as it appears on screen (sRGB), each channel from 0 to 1.
#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <string_view>

namespace Engine {

// Starts as opaque white, so a tint that nobody has set leaves a colour unchanged when the two are
// multiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }

    friend constexpr bool operator==(Color, Color) = default;
    // The operators treat alpha like any other channel and do not clamp: White() + White() has 2
    // in each channel, and halving White() also halves its alpha. Use WithAlpha to change the
    // opacity alone.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

} // namespace Engine
