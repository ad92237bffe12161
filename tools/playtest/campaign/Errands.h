/// What a player does between battles, by taps. Each errand starts and ends in the town unless it says otherwise.
#pragma once

#include "core/EnumDefine.h"
#include "playtest/Player.h"

namespace Playtest::Errands {

/// From the start of a new game: buys the hero and enters the town.
void Hire(Player& player, Quoril::JobType job);

/// Buys what a certain upgrade still lacks, the best value for the gold first, and forges it.
void ImproveWeapon(Player& player);

/// Through the portal and the map; ends when the battle has begun.
void EnterStage(Player& player, int stageId);

/// From the screen of a victory or a defeat.
void ReturnToTown(Player& player);

} // namespace Playtest::Errands
