#include "engine/runtime/FrameClock.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Engine {

float FrameClock::WaitForFrame(int framesPerSecond) {
    std::this_thread::sleep_until(m_Due);
    const Clock::time_point now = Clock::now();
    // Counting from the due time keeps the rate exact although sleeps overshoot; after a late frame nothing is made up.
    m_Period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    m_Due = std::max(m_Due + m_Period, now);
    return std::chrono::duration<float>(now - std::exchange(m_Last, now)).count();
}

} // namespace Engine
