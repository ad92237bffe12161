/// The overlap of two spheres or capsules, in closed form. In a crowd these are most of the contacts, and asking Bullet
/// about each pair cost far more than the answer.
#pragma once

#include "engine/math/Math.h"

#include <optional>

namespace Engine {

/// A sphere or a capsule: all that lies within `radius` of the stretch from `start` to `start + along`.
struct Round {
    Vec3 start;
    Vec3 along;
    float radius;
};

struct RoundOverlap {
    /// The way out for the first.
    Vec3 normal;
    float depth;
};

std::optional<RoundOverlap> RoundAgainstRound(const Round& first, const Round& second);

} // namespace Engine
