/// The curves that shape a motion between its two ends.
#pragma once

namespace Engine {

/// After Linear and Step, each family has three members: slow at the start, at the end, and at both.
enum class Ease {
    // clang-format off
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// How much of the way is done at time `t`: exactly 0 up to 0 and exactly 1 from 1 on. Back and Elastic overshoot.
float Eased(Ease ease, float t);

} // namespace Engine
