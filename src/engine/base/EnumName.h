/// The names of an enum's members, taken from the compiler so that no second list can fall out of step.
///
/// Values from -1 to EnumLimit are known. Where two members share a value, the one declared first names it.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Engine {

/// The highest value that has a name; specialise it for a longer enum.
template <class E>
inline constexpr int EnumLimit = 40;

namespace Detail {

template <auto Value>
constexpr auto MemberName() {
    // The signature ends in "Value = Scope::Name]" for a member, and in "Value = (Scope)7]" for any other value.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class E>
inline constexpr auto MemberNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    // Typed, since deducing the type would fold over every member, past what a compiler allows for a long enum.
    return std::array<std::string_view, sizeof...(Index)>{MemberName<static_cast<E>(Index - 1)>()...};
}
(std::make_integer_sequence<int, EnumLimit<E> + 2>());

} // namespace Detail

/// The member's name; empty for a value that no member has.
template <class E>
constexpr std::string_view EnumName(E value) {
    const int number = static_cast<int>(value);
    return number >= -1 && number <= EnumLimit<E> ? Detail::MemberNames<E>[number + 1] : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int number = -1; number <= EnumLimit<E> && !name.empty(); ++number)
        if (Detail::MemberNames<E>[number + 1] == name)
            return static_cast<E>(number);
    return std::nullopt;
}

} // namespace Engine
