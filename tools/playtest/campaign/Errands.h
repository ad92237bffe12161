/// What a player does between battles, by taps. Each errand starts and ends in the town unless it says otherwise.
#pragma once

#include "core/EnumDefine.h"
#include "playtest/Player.h"

namespace Playtest::Errands {

/// From the start of the game: buys the hero if the save has none, as a new player does, and enters the town.
void EnterTown(Player& player, Quoril::JobType job);

/// Buys what a certain upgrade still lacks, the best value for the gold first, and forges it.
void ImproveWeapon(Player& player);

/// Through the portal and the map; ends when the battle has begun.
void EnterStage(Player& player, int stageId);

/// From the screen of a victory or a defeat.
void ReturnToTown(Player& player);

} // namespace Playtest::Errands
