/// Up to four numbers that change with time, given by keys.
#pragma once

#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace Engine {

/// It has at least one key, and holds its first value before it and its last value after it.
struct Curve {
    struct Key {
        float time;
        /// Shapes the way to this key from the one before.
        Ease ease;
        Vec4 value;
    };

    struct Slopes {
        Vec4 in, out;
    };

    Vec4 At(float time) const;
    /// For keys that are quaternions.
    Quat RotationAt(float time) const;

    /// In order of time.
    std::vector<Key> keys;
    /// One for each key makes the curve a cubic spline.
    std::vector<Slopes> slopes;
};

inline Quat ToQuat(Vec4 xyzw) { return {xyzw.w, xyzw.x, xyzw.y, xyzw.z}; }
inline Vec4 ToVec4(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

} // namespace Engine
