#include "engine/platform/FailureBox.h"

#include <SDL.h>

#include <string>

namespace Engine {
namespace {

/// The box does not wrap its text by itself, and a path makes a long line.
constexpr std::size_t LineLength = 72;

std::string Wrapped(std::string_view text) {
    std::string wrapped;
    std::size_t lineStart = 0;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        if (wrapped.size() > lineStart && wrapped.size() - lineStart + 1 + word.size() > LineLength) {
            wrapped += '\n';
            lineStart = wrapped.size();
        } else if (wrapped.size() > lineStart) {
            wrapped += ' ';
        }
        wrapped += word;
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
