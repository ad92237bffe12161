/// Measures a sustained fight with skills, or the town as it stands.
#pragma once

#include "playtest/Player.h"
#include "playtest/Report.h"

namespace Playtest {

struct BenchOptions {
    int monsters = 30;
    bool noDraw = false;
    bool town = false;
    /// Measured after a tenth as many that are not.
    int frames = 1800;
};

void RunBench(Player& player, const BenchOptions& options, Report& report);

} // namespace Playtest
