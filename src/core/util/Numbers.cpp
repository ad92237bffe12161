/*
 * Groups digits in threes from the right: 1234567 becomes 1,234,567.
 */
#include "core/util/Numbers.h"

namespace Quoril {

std::string Grouped(long long number) {
    std::string text = std::to_string(number);
    // Skips the minus, or -123 would come out as -,123.
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    for (std::size_t at = text.size(); at > firstDigit + 3;)
        text.insert(at -= 3, 1, ',');
    return text;
}

} // namespace Quoril
