/*
 * Reduces two spheres or capsules to the nearest points of their inner stretches, then compares
 * the distance between those points with the sum of the radii. The normal leads from the second
 * point to the first, and the depth is what the distance lacks of that sum.
 */
#include "engine/physics/world/RoundAgainstRound.h"

namespace Engine {
namespace {

/// Below this the stretches are taken as parallel, or as points.
constexpr float LeastLength = 1e-6f;

/// The points of the two stretches that are nearest each other.
std::pair<Vec3, Vec3> NearestPoints(const Round& first, const Round& second) {
    const Vec3 between = first.start - second.start;
    const float firstLength = glm::dot(first.along, first.along), secondLength = glm::dot(second.along, second.along);
    const float onSecond = glm::dot(second.along, between);
    // `s` and `t` are the shares of the first and second stretch, from 0 to 1, at which the
    // nearest points lie.
    float s = 0, t = 0;
    if (firstLength <= LeastLength && secondLength <= LeastLength)
        return {first.start, second.start};
    if (firstLength <= LeastLength) {
        t = glm::clamp(onSecond / secondLength, 0.0f, 1.0f);
    } else {
        const float onFirst = glm::dot(first.along, between);
        if (secondLength <= LeastLength) {
            s = glm::clamp(-onFirst / firstLength, 0.0f, 1.0f);
        } else {
            const float cross = glm::dot(first.along, second.along);
            const float denominator = firstLength * secondLength - cross * cross;
            // Parallel stretches have no single nearest pair, so `s` stays 0 and `t` is fitted to
            // it.
            if (denominator > LeastLength)
                s = glm::clamp((cross * onSecond - onFirst * secondLength) / denominator, 0.0f, 1.0f);
            t = (cross * s + onSecond) / secondLength;
            // Once `t` is held at an end, the old `s` no longer fits and is worked out again for
            // that end. With the first from (0,0,0) along (2,0,0) and the second from (1,1,0)
            // along (1,1,0), `s` is 0 and `t` is -1; `t` becomes 0 and `s` 0.5, giving (1,0,0) and
            // (1,1,0).
            if (t < 0) {
                t = 0;
                s = glm::clamp(-onFirst / firstLength, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = glm::clamp((cross - onFirst) / firstLength, 0.0f, 1.0f);
            }
        }
    }
    return {first.start + first.along * s, second.start + second.along * t};
}

} // namespace

std::optional<RoundOverlap> RoundAgainstRound(const Round& first, const Round& second) {
    const auto [onFirst, onSecond] = NearestPoints(first, second);
    const float radii = first.radius + second.radius;
    const Vec3 away = onFirst - onSecond;
    const float gap = Length(away);
    if (gap > radii)
        return std::nullopt;
    if (gap > LeastLength)
        return RoundOverlap{away / gap, radii - gap};
    // On the same axis any way across it will do.
    const Vec3 across = glm::cross(Normalized(first.along), Axis::Up);
    // A sphere or an upright capsule as the first leaves no usable cross product, so a fixed
    // direction serves instead.
    return RoundOverlap{Length(across) > LeastLength ? Normalized(across) : Axis::Right, radii};
}

} // namespace Engine
