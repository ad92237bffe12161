/// The keys of a clip, and the poses between them.
#pragma once

#include "bake/model/Skeleton.h"

namespace Bake {

/// How a key is approached from the one before.
enum class Ease {
    Smooth, ///< A curve through the keys that never overshoots one.
    Linear,
    In,   ///< Slow, then fast: a blow.
    Out,  ///< Fast, then slow: a recoil.
    Back, ///< Overshoots and settles.
    Step,
};

/// Throws for an unknown name.
Ease EaseNamed(const std::string& name);

struct Timeline {
    struct Key {
        float time = 0;
        Pose pose;
        Ease ease = Ease::Smooth;
    };

    /// A sine that is added to the keys.
    struct Wave {
        Pose amplitude;
        float cycles = 1;
        float phase = 0; ///< In cycles.
    };

    float length = 0;
    bool loop = false; ///< Then the last key must repeat the first.
    std::vector<Key> keys;
    std::vector<Wave> waves;
    std::vector<float> lags; ///< For each joint, the seconds by which it trails the keys.

    Pose PoseAt(float time) const;
};

} // namespace Bake
