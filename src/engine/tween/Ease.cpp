/*
 * Turns a share of time into a share of the way, using one slow-start curve per family. The curve
 * is found by the ease's place in the enum, and its other two forms are computed by mirroring.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

#include <array>
#include <cmath>

namespace Engine {
namespace {

// Time runs backward through four parabolas, each peaking at its middle. At t = 0.5, x is 1.375,
// in the second arc: 0.25 - 0.125² = 0.234.
float BounceIn(float t) {
    struct Arc {
        float end, middle, height;
    };
    constexpr float Span = 2.75f;
    constexpr std::array<Arc, 4> Arcs{
        {{1, 0, 1}, {2, 1.5f, 1 / 4.f}, {2.5f, 2.25f, 1 / 16.f}, {Span, 2.625f, 1 / 64.f}}};
    const float x = (1 - t) * Span;
    for (const Arc& arc : Arcs)
        if (x < arc.end)
            return arc.height - (x - arc.middle) * (x - arc.middle);
    return 0;
}

/// Makes Back overshoot by a tenth.
constexpr float Overshoot = 1.70158f;

/// Each family's In member, in the order of the enum; the other two are its mirror images.
constexpr std::array<float (*)(float), 10> Families{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((Overshoot + 1) * t - Overshoot); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f); },
    BounceIn,
};

} // namespace

float Eased(Ease ease, float t) {
    // The formulas need not meet the ends exactly: Expo would give 1/1024 at 0.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    if (ease == Ease::Step)
        return 0;
    if (ease < Ease::InSine || ease > Ease::InOutBounce)
        return t;
    // OutCubic is 7 places after InSine: 7 / 3 picks the third family, and 7 % 3 = 1 the mirrored
    // form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = Families[index / 3];
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace Engine
