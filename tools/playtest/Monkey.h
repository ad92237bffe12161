/// Random touches and keys, mixed with the bot so that they get everywhere.
#pragma once

#include "playtest/Player.h"
#include "playtest/Report.h"

namespace Playtest {

/// Logs an error if the player is ever left with nothing to tap.
void RunMonkey(Player& player, std::uint64_t frames, std::uint64_t seed, Report& report);

} // namespace Playtest
