/*
 * Translates between keys and their printed or typed names.
 */
#include "engine/input/Key.h"

#include "engine/base/Text.h"

namespace Engine {

std::string_view KeyLabel(Key key) {
    // Digit keys show only the last character of their name, so Digit7 gives "7".
    if (key >= Key::Digit1 && key <= Key::Digit0)
        return EnumName(key).substr(EnumName(key).size() - 1);
    return key == Key::None ? "" : key == Key::Escape ? "Esc" : key == Key::Control ? "Ctrl" : EnumName(key);
}

std::optional<Key> KeyFromName(std::string_view name) {
    const std::string wanted = Lowered(name);
    // Starts at 1 because None has an empty label, which an empty name would match.
    for (int number = 1; number <= EnumLimit<Key>; ++number) {
        const Key key = static_cast<Key>(number);
        if (Lowered(EnumName(key)) == wanted || Lowered(KeyLabel(key)) == wanted)
            return key;
    }
    return std::nullopt;
}

} // namespace Engine
