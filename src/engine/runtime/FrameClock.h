/// Holds a frame rate by sleeping, and measures the frames.
#pragma once

#include <chrono>

namespace Engine {

class FrameClock {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last call.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_Last = Clock::now();
    Clock::time_point m_Due = m_Last;
};

} // namespace Engine
