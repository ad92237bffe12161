/// The bot plays the game from a new save, or goes on with a saved one, with no help that a player lacks.
#pragma once

#include "playtest/Player.h"
#include "playtest/Report.h"

namespace Playtest {

struct CampaignOptions {
    std::string job;
    /// All of them unless given.
    std::optional<int> stages;
};

/// Prints one row of a Markdown table for each attempt.
void RunCampaign(Player& player, const CampaignOptions& options, Report& report);

} // namespace Playtest
