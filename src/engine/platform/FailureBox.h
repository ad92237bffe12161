/// Tells the person at the screen why the game has stopped. A game started from the desktop has no terminal that
/// anyone reads, so the reason is shown in a box as well as logged.
#pragma once

#include <string_view>

namespace Engine {

/// Waits until the box is closed. Without a display, or when the game was told to draw unseen, it shows nothing.
void ShowFailure(std::string_view title, std::string_view text);

} // namespace Engine
