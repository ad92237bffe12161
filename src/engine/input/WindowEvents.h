/// The bridge from the window system's events to the engine.
#pragma once

namespace Engine {

/// Hands the waiting touches, keys and wheel turns to Input, a new size to Screen, and minimising and closing to
/// Application. Call it before each frame, and also while the application is paused.
void PumpWindowEvents();

} // namespace Engine
