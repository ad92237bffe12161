/// Sets a battle up directly, past the town and the map. Only `battle` and `bench` may cut this corner.
#pragma once

#include "core/EnumDefine.h"
#include "playtest/Player.h"

namespace Playtest {

/// "warrior", "archer" or "wizard", in any letter case.
Quoril::JobType ParseJob(std::string_view name);

/// Runs the game through its start-up until the profile is built, drawing each frame with `draw` if there is one.
void Boot(Player& player, const std::function<void()>& draw = {});

/// Boots and returns once the town is shown, with its tutorial's tip seen. A save that holds no hero is granted `job`.
void StartTown(Player& player, Quoril::JobType job, int level);

/// Boots, grants the job, and returns once the stage has begun. Without a level the hero keeps the one it has.
void StartBattle(Player& player, Quoril::JobType job, int stageId, std::optional<int> level = {});

} // namespace Playtest
