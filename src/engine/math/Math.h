/// Vectors, rotations and the arithmetic that the game needs of them.
///
/// Space is left-handed with y up: a positive turn about y takes +z toward +x. Angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float Pi = 3.14159265358979f;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace Axis

/// A half-line; the direction has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction = Axis::Forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }

/// The blend from `from` to `to`; `t` is held between 0 and 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }

/// The vector dropped onto the ground plane.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

/// The direction of `v`, or zero when it is too short to have one.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);

/// A step of at most `maxStep` from `from` toward `to`.
Vec3 MoveToward(Vec3 from, Vec3 to, float maxStep);
float MoveToward(float from, float to, float maxStep);

/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);

/// The shortest signed turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);

Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation that turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// The angles that FromEuler would take, each from 0 to 360.
Vec3 ToEuler(Quat rotation);

/// The rotation that takes +z to `forward`; no rotation when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

/// The blend of two rotations by the shortest way; `t` is held between 0 and 1.
Quat Slerp(Quat from, Quat to, float t);

/// The matrix that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

} // namespace Engine
