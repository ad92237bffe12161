/// Holds a frame rate by sleeping, and measures the frames.
#pragma once

#include <chrono>

namespace Engine {

class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    /// Sleeps until the next frame is due, and returns the seconds since the last call.
    float WaitForFrame(int framesPerSecond);
    /// When the frame that the last call began should be shown: a little less than a period after it began, so that
    /// the pictures appear evenly, however long each took to draw within its period. A frame that began late still
    /// has its whole period.
    Clock::time_point ShowTime() const { return m_Last + m_Period - ShowingTime; }

private:
    /// Enough to hand a finished picture to the display.
    static constexpr Clock::duration ShowingTime = std::chrono::milliseconds(2);

    Clock::time_point m_Last = Clock::now();
    Clock::time_point m_Due = m_Last;
    Clock::duration m_Period{0};
};

} // namespace Engine
