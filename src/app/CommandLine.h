/// The options that the game and the playtest program have in common.
#pragma once

#include "engine/runtime/Runtime.h"

#include <optional>

namespace CLI {
class App;
} // namespace CLI

namespace Quoril {

struct LaunchOptions {
    /// The data directory stays empty unless one is given.
    Engine::RuntimeOptions runtime;
    bool fullscreen = false;
};

/// Declares the common options on `parser`, to be stored in `options`.
void AddLaunchOptions(CLI::App& parser, LaunchOptions& options);

/// The exit code if the program should end here: after --help or --version, or on a wrong command line.
std::optional<int> ParseCommandLine(CLI::App& parser, int argc, const char* const* argv);

} // namespace Quoril
