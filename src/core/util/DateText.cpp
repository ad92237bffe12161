/*
 * Writes a moment as a twelve-hour text and reads such a text back, in whole seconds. ParseDate
 * consumes its text from left to right, so the take calls must stand in the order of the fields.
 */
#include "core/util/DateText.h"

#include "core/util/Numbers.h"

#include <fmt/format.h>

namespace Quoril {

using namespace std::chrono;

std::string DateText(system_clock::time_point date) {
    // Rounding down, not towards zero, keeps the time of day from going negative before 1970.
    const sys_days midnight = floor<days>(date);
    const year_month_day calendar(midnight);
    const hh_mm_ss time(floor<seconds>(date - midnight));
    // Hours 0 and 12 both become 12, and the suffix tells them apart: 00:05:09 is written 12:05:09
    // AM.
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", static_cast<unsigned>(calendar.month()),
                       static_cast<unsigned>(calendar.day()), static_cast<int>(calendar.year()),
                       make12(time.hours()).count(), time.minutes().count(), time.seconds().count(),
                       is_pm(time.hours()) ? "PM" : "AM");
}

std::optional<system_clock::time_point> ParseDate(std::string_view text) {
    // Whatever the clock can hold is read, so that every date it writes comes back.
    constexpr auto First = floor<seconds>(system_clock::time_point::min()) + 1s;
    constexpr auto Last = floor<seconds>(system_clock::time_point::max());

    bool sound = true;
    const auto take = [&](char end, int min, int max) {
        // A field that is no number becomes min - 1 and so fails the range check. The clamp still
        // hands on a usable value, which lets the verdict wait until all fields are read.
        const int number = ParseNumber<int>(Engine::TakeUntil(text, end)).value_or(min - 1);
        sound = sound && number >= min && number <= max;
        return std::clamp(number, min, max);
    };
    const month m(take('/', 1, 12));
    const day d(take('/', 1, 31));
    const year_month_day calendar(year(take(' ', static_cast<int>(year_month_day(floor<days>(First)).year()),
                                            static_cast<int>(year_month_day(floor<days>(Last)).year()))),
                                  m, d);
    const hours hour(take(':', 1, 12));
    const minutes minute(take(':', 0, 59));
    const seconds second(take(' ', 0, 59));
    // By now only the suffix is left in `text`. The calendar check catches days such as 2/30,
    // which pass field by field.
    if (!sound || !calendar.ok() || (text != "AM" && text != "PM"))
        return std::nullopt;
    const sys_seconds date = sys_days(calendar) + make24(hour, text == "PM") + minute + second;
    // The year check is coarse, since the clock covers its first and last year only in part.
    if (date < First || date > Last)
        return std::nullopt;
    return date;
}

} // namespace Quoril
