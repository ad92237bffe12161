/// What keeps the game from running: damaged content, no display, an unusable data directory.
#pragma once

#include <stdexcept>

namespace Engine {

/// Its text is written for the person who started the program, which prints it and exits.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
