/// Plays a script: one action a line, with # for comments. docs/playtest.md lists the lines.
#pragma once

#include "playtest/Player.h"

namespace Playtest {

/// Throws an Engine::Failure that names the line which could not be done.
void PlayScript(Player& player, std::istream& script, std::string_view name);

} // namespace Playtest
