/// What the game's process sets before anything else runs, the same for the game and for the program that plays it.
#pragma once

namespace Engine {

/// Call it first in main, before any thread starts.
void SetUpProcess();

} // namespace Engine
