#include "engine/runtime/FrameClock.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Engine;
using namespace std::chrono_literals;

namespace {

using Clock = FrameClock::Clock;

/// How long from now until the frame that has just begun should be shown.
Clock::duration UntilShown(const FrameClock& clock) { return clock.ShowTime() - Clock::now(); }

TEST(FrameClock, AFrameIsShownJustBeforeTheNextIsDueAlsoAfterALateOne) {
    FrameClock clock;
    clock.WaitForFrame(50);
    clock.WaitForFrame(50);
    // 20 ms a frame, of which the last 2 hand the picture over.
    EXPECT_LE(UntilShown(clock), 18ms);
    EXPECT_GT(UntilShown(clock), 12ms);

    std::this_thread::sleep_for(45ms);
    clock.WaitForFrame(50);
    EXPECT_LE(UntilShown(clock), 18ms) << "nothing is made up after a late frame";
    EXPECT_GT(UntilShown(clock), 12ms);
}

} // namespace
