/// Tells the person who started the game why it stopped: in their language wherever the game's texts can be read, on
/// the terminal, and in the log of the data directory unless another copy of the game holds it.
#pragma once

#include "engine/runtime/Runtime.h"

#include <exception>
#include <string>

namespace Engine {

/// Reports the failure that ended a run with these options, and returns its text for a box to show. The language is the
/// one asked for, else the player's stored choice where it can be read, else the default.
std::string ReportFailure(const std::exception& failure, const RuntimeOptions& options);

} // namespace Engine
