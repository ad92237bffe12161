#include "engine/tween/Motion.h"

#include "engine/base/Random.h"

namespace Engine {
namespace {

/// An angle that reads a hair below 360 is a rounded 0, and must not unwind a whole turn.
constexpr float AlmostWholeTurn = 359.99f;

float Hop(const Motion& motion, float share) {
    const float t = glm::fract(share * static_cast<float>(motion.beats));
    return 4 * t * (1 - t) * motion.amount;
}

/// A wave that peaks at 1 and dies away.
float Swing(const Motion& motion, float share) {
    const auto swings = static_cast<float>(motion.beats);
    const float wave = std::sin(Pi * swings * share) * Clamp01((1 - share) / (1 - 0.5f / swings));
    return wave < 0 ? wave * motion.amount : wave;
}

/// Where a shake is after so many jolts. It is worked out anew each time, so that a shake needs no list of points.
Vec4 Jolt(const Motion& motion, int index) {
    if (index <= 0 || index >= motion.beats)
        return Vec4(0);
    const float heading = RandomStream(motion.seed).Range(0.0f, 360.0f);
    const float stray = RandomStream(std::uint64_t{motion.seed} + index).Range(-motion.amount, motion.amount) / 2;
    const float angle = glm::radians(heading + 180.0f * static_cast<float>(index) + stray);
    const float reach = 1 - static_cast<float>(index - 1) / static_cast<float>(motion.beats);
    return Vec4(std::cos(angle), std::sin(angle), 0, 0) * reach;
}

Vec4 Rattle(const Motion& motion, float share) {
    const float place = Clamp01(share) * static_cast<float>(motion.beats);
    const int index = static_cast<int>(place);
    return glm::mix(Jolt(motion, index), Jolt(motion, index + 1), glm::fract(place));
}

Vec4 ValueAt(const Motion& motion, float share) {
    switch (motion.shape) {
    case Motion::Shape::Jump: return glm::mix(motion.from, motion.to, share) + Packed(Axis::Up * Hop(motion, share));
    case Motion::Shape::Punch: return motion.from + motion.to * Swing(motion, share);
    case Motion::Shape::Shake: return motion.from + motion.to * Rattle(motion, share);
    default: return glm::mix(motion.from, motion.to, share);
    }
}

} // namespace

void Motion::Begin() {
    if (property)
        from = property->get(*node);
    for (int i = 0; i < 3; ++i) {
        if (shape == Shape::ShortestTurn)
            to[i] = from[i] + DeltaAngle(from[i], to[i]);
        else if (shape == Shape::FullTurn && from[i] > AlmostWholeTurn)
            from[i] -= 360;
    }
}

void Motion::Show(float share) const {
    Vec4 value = ValueAt(*this, share);
    if (axis >= 0) {
        const float moved = value[axis];
        value = property->get(*node);
        value[axis] = moved;
    }
    if (property)
        property->set(*node, value);
    else if (set)
        set(value);
}

} // namespace Engine
