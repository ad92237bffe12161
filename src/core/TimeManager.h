/// Feeds real time to the play-key clock. Several scenes may call it in a frame; no time is counted twice.
#pragma once

#include <optional>

namespace Quoril {

class TimeManager {
public:
    static void Update();

private:
    static inline std::optional<double> m_PrevRealTimeSinceStartup;
};

} // namespace Quoril
