/// Measures a sustained fight with skills.
#pragma once

#include "playtest/Player.h"
#include "playtest/Report.h"

namespace Playtest {

struct BenchOptions {
    int monsters = 30;
    bool noDraw = false;
};

void RunBench(Player& player, const BenchOptions& options, Report& report);

} // namespace Playtest
