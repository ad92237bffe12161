/*
 * Does the vector and rotation arithmetic with guards for input that has no direction, such as
 * zero vectors and parallel axes. DirectionOf is the shared guard: it yields zero where a division
 * would blow up, and callers such as LookRotation test for that zero.
 */
#include "engine/math/Math.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float ShortestVector = 1e-5f;

template <class V>
V DirectionOf(V v) {
    const float length = glm::length(v);
    return length > ShortestVector ? v / length : V(0);
}

} // namespace

Vec3 Normalized(Vec3 v) { return DirectionOf(v); }
Vec2 Normalized(Vec2 v) { return DirectionOf(v); }

Vec3 MoveToward(Vec3 from, Vec3 to, float maxStep) {
    // Landing exactly on `to` prevents overshooting: from 0 to 10 in steps of 3 gives 3, 6, 9, 10.
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float MoveToward(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = Length(a) * Length(b);
    if (lengths < ShortestVector * ShortestVector)
        return 0;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    return glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

// From 350 to 10 the difference is -340, whose remainder is 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians{std::atan2(-m[2].y, level), 0, 0};
    // Near the poles both arguments of these atan2 calls shrink to almost nothing, so their angles
    // would be noise.
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, the turns about y and z are one and the same.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    // Moves negative angles into range: -30 becomes 330.
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to z. The replacement is chosen by z.y so that it cannot be
    // parallel too.
    if (x == Vec3(0))
        x = Normalized(glm::cross(z, std::abs(z.y) > 0.5f ? Axis::Forward : Axis::Up));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Scaling the columns, not the rows, applies the scale before the rotation.
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace Engine
