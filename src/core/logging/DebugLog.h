/// Traces for a developer's eyes. They are checked when compiling, cost nothing and reach no output.
#pragma once

#include <fmt/format.h>

namespace Quoril::DebugLog {

template <class... Args>
void Log(fmt::format_string<Args...>, Args&&...) {}

template <class... Args>
void LogError(fmt::format_string<Args...>, Args&&...) {}

} // namespace Quoril::DebugLog
