/// The bot plays the game from a new save, or goes on with a saved one, with no help that a player lacks.
#pragma once

#include "playtest/Player.h"
#include "playtest/Report.h"

namespace Playtest {

struct CampaignOptions {
    std::string job;
    /// All of them unless given.
    std::optional<int> stages;
    /// So many seconds after the first boss falls, the program kills itself, as a power cut would.
    std::optional<float> killAfterFall;
};

/// Prints one row of a Markdown table for each attempt.
void RunCampaign(Player& player, const CampaignOptions& options, Report& report);

} // namespace Playtest
