/// Numbers to and from text, the same on every machine.
#pragma once

#include "engine/base/Text.h"
#include "engine/text/Localization.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace Quoril {

/// A decimal number with an optional sign and surrounding blanks; none for anything else, or if T cannot hold it.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Engine::Trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && std::isfinite(static_cast<double>(value)) ? std::optional(value) : std::nullopt;
}

/// The sum, held at the largest value where it would wrap.
template <std::unsigned_integral T>
T SaturatingAdd(T a, T b) {
    return b > std::numeric_limits<T>::max() - a ? std::numeric_limits<T>::max() : a + b;
}

using Engine::Grouped;

} // namespace Quoril
