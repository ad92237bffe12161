/// Measures a sustained fight with skills, or the town as it stands.
#pragma once

#include "playtest/Player.h"
#include "playtest/Report.h"

namespace Playtest {

struct BenchOptions {
    int monsters = 30;
    bool noDraw = false;
    bool town = false;
};

void RunBench(Player& player, const BenchOptions& options, Report& report);

/// The most memory that the process has held at once so far. Read once the game has been torn down, it is the peak
/// of the whole run, as the shell's `time -v` reports it.
double PeakMemoryMiB();

} // namespace Playtest
