/// The hook for rejected cells, repeated keys and missing resources. The game ignores them; the content check listens.
#pragma once

#include "engine/base/Event.h"

#include <fmt/format.h>

namespace Quoril {

class Looper {
public:
    static inline Engine::Event<std::string_view> Reported;

    static void LogError(std::string_view str) { Reported.Raise(str); }

    template <class... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        LogError(fmt::format(format, std::forward<Args>(args)...));
    }
};

} // namespace Quoril
