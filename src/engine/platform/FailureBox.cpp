#include "engine/platform/FailureBox.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace Engine {
namespace {

/// The box does not wrap its text by itself, and a path makes a long line.
constexpr std::size_t LineLength = 72;

/// The letters of a UTF-8 text: every byte but those that continue a letter.
std::size_t Letters(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::string Wrapped(std::string_view text) {
    std::string wrapped;
    std::size_t line = 0;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        if (line > 0 && line + 1 + Letters(word) > LineLength) {
            wrapped += '\n';
            line = 0;
        } else if (line > 0) {
            wrapped += ' ';
            ++line;
        }
        wrapped += word;
        line += Letters(word);
        text.remove_prefix(space == text.npos ? text.size() : space + 1);
    }
    return wrapped;
}

} // namespace

void ShowFailure(std::string_view title, std::string_view text) {
    // These drivers show nothing, and a box on a display that they leave alone would wait for nobody.
    if (const char* driver = SDL_getenv("SDL_VIDEODRIVER"))
        if (const std::string_view name = driver; name == "offscreen" || name == "dummy")
            return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(), Wrapped(text).c_str(), nullptr);
}

} // namespace Engine
