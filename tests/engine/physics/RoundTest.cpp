/*
 * Checks the overlap of two rounds, capsules or balls, against cases worked out by hand. A result
 * holds the direction that moves the first round out of the second and the depth to move it; no
 * result means that they are apart. Each overlapping pair is then asked again in reverse order,
 * which must give the same depth.
 */
#include "engine/physics/world/RoundAgainstRound.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

/// A capsule of radius 0.4 whose axis, a unit long, stands upright about `middle` and is turned by `tilt` about z; or a
/// ball of radius 0.5.
Round Capsule(Vec3 middle, float tilt = 0) {
    const Vec3 axis = AngleAxis(tilt, Axis::Forward) * Axis::Up;
    return {middle - axis * 0.5f, axis, 0.4f};
}
// A ball is a round whose axis has no length, so the same function has to cope with a zero axis.
Round Ball(Vec3 center) { return {center, Vec3(0), 0.5f}; }

TEST(Rounds, TheirOverlapIsTheShortestWayApart) {
    struct Case {
        const char* what;
        Round first, second;
        std::optional<RoundOverlap> overlap;
    };
    // Its axis runs from y 0 to y 1. The depth is the sum of the radii less the distance between
    // the axes: for "side by side" 0.8 - 0.6 = 0.2, and for the ball beyond the end 0.9 - 0.7 =
    // 0.2. The two balls are exactly 1 apart, so touching counts as an overlap of depth 0.
    const Round standing = Capsule({0, 0.5f, 0});
    const std::array cases{
        Case{"side by side", standing, Capsule({0.6f, 1, 0}), RoundOverlap{-Axis::Right, 0.2f}},
        Case{"apart", standing, Capsule({0.81f, 0.5f, 0}), std::nullopt},
        Case{"one above the other", standing, Capsule({0, 2.2f, 0}), RoundOverlap{-Axis::Up, 0.1f}},
        Case{"lying across the other's top", standing, Capsule({0, 1.7f, 0}, 90), RoundOverlap{-Axis::Up, 0.1f}},
        Case{"crossed at different heights", Capsule({0, 0, 0}, 90), Capsule({0, 0.5f, 0.5f}, 90),
             RoundOverlap{Normalized(Vec3(0, -1, -1)), 0.8f - std::sqrt(0.5f)}},
        Case{"a ball at the side", standing, Ball({0, 0.3f, 0.8f}), RoundOverlap{-Axis::Forward, 0.1f}},
        Case{"a ball beyond the end", standing, Ball({0, 1.7f, 0}), RoundOverlap{-Axis::Up, 0.2f}},
        Case{"two balls", Ball({0, 0, 0}), Ball({0.6f, 0, 0.8f}), RoundOverlap{Vec3(-0.6f, 0, -0.8f), 0}},
        Case{"on one spot", standing, standing, RoundOverlap{Axis::Right, 0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<RoundOverlap> overlap = RoundAgainstRound(c.first, c.second);
        ASSERT_EQ(overlap.has_value(), c.overlap.has_value());
        if (!overlap)
            continue;
        EXPECT_NEAR(Distance(overlap->normal, c.overlap->normal), 0, 1e-4f);
        EXPECT_NEAR(overlap->depth, c.overlap->depth, 1e-4f);
        // Asked the other way round, the way out is the opposite one, unless the axes meet.
        const std::optional<RoundOverlap> reverse = RoundAgainstRound(c.second, c.first);
        ASSERT_TRUE(reverse.has_value());
        EXPECT_NEAR(reverse->depth, overlap->depth, 1e-4f);
        // Only "on one spot" reaches the full 0.8. There the distance is 0 and gives no direction,
        // so the normal is a fixed choice that need not turn round.
        if (overlap->depth < c.first.radius + c.second.radius) {
            EXPECT_NEAR(Distance(reverse->normal, -overlap->normal), 0, 1e-4f);
        }
    }
}

} // namespace
