/// The keys of a keyboard, by their place on it: W is the key above S whatever the layout.
#pragma once

#include "engine/base/EnumName.h"

namespace Engine {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space,
    Right, Left, Down, Up,
    Shift, Control,
    Count
};
// clang-format on

template <>
inline constexpr int EnumLimit<Key> = static_cast<int>(Key::Count) - 1;

/// What is printed on the key, such as "J", "1" or "Esc".
std::string_view KeyLabel(Key key);

/// The key with this name or label, in any letter case.
std::optional<Key> KeyFromName(std::string_view name);

} // namespace Engine
