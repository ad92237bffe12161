/*
 * Evaluates a curve at a time: StretchAt picks the two keys and the eased share between them, and
 * the callers mix the values.
 */
#include "engine/animation/clips/Curve.h"

#include <algorithm>

namespace Engine {
namespace {

/// The two keys around a time, and how far the time lies between them.
struct Stretch {
    std::size_t from, to;
    float share;
};

Stretch StretchAt(const std::vector<Curve::Key>& keys, float time) {
    // This is the first key strictly later than the time, so the division below is never by zero.
    // For keys at 0, 1 and 3 and a time of 2, it is the third, with a share of 0.5 before easing.
    const auto next =
        static_cast<std::size_t>(std::ranges::upper_bound(keys, time, {}, &Curve::Key::time) - keys.begin());
    if (next == 0)
        return {0, 0, 0};
    if (next == keys.size())
        return {next - 1, next - 1, 0};
    const float start = keys[next - 1].time;
    return {next - 1, next, Eased(keys[next].ease, (time - start) / (keys[next].time - start))};
}

} // namespace

Vec4 Curve::At(float time) const {
    const auto [from, to, t] = StretchAt(keys, time);
    if (slopes.empty())
        return glm::mix(keys[from].value, keys[to].value, t);
    // Slopes are per second, hence the scaling by the stretch's length. Outside the keys both ends
    // are the same key, so this is 0 and the value is held.
    const float seconds = keys[to].time - keys[from].time;
    const Vec4 bend = slopes[from].out * (1 - t) - slopes[to].in * t;
    return glm::mix(keys[from].value, keys[to].value, t * t * (3 - 2 * t)) + bend * (seconds * t * (1 - t));
}

Quat Curve::RotationAt(float time) const {
    // The spline treats the four numbers separately, so the result must be brought back to unit
    // length.
    if (!slopes.empty())
        return glm::normalize(ToQuat(At(time)));
    const auto [from, to, t] = StretchAt(keys, time);
    return glm::normalize(Slerp(ToQuat(keys[from].value), ToQuat(keys[to].value), t));
}

} // namespace Engine
