/// A moment as the save record holds it: "12/18/2026 3:10:37 AM", in UTC and the same on every machine.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Quoril {

/// Fractions of a second are dropped.
std::string DateText(std::chrono::system_clock::time_point date);

/// None for a text of another form, a day that does not exist, or one that the clock cannot hold.
std::optional<std::chrono::system_clock::time_point> ParseDate(std::string_view text);

} // namespace Quoril
