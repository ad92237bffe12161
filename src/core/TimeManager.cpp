/*
 * Passes on the real time since the previous call; the first call only stores the time, having
 * nothing to subtract.
 */
#include "core/TimeManager.h"

#include "core/profile/PlayerDataManager.h"
#include "engine/base/Time.h"

#include <utility>

namespace Quoril {

void TimeManager::Update() {
    const double now = Engine::Time::RealNow();
    if (const std::optional<double> before = std::exchange(m_PrevRealTimeSinceStartup, now))
        PlayerDataManager::UpdateRemainPlayKeySecNew(static_cast<float>(now - *before));
}

} // namespace Quoril
