/// Makes a job's record fit the tables, whether it is new or comes from a save.
#pragma once

#include "core/profile/HeroInfo.h"

namespace Quoril {

/// The skill-tree id that a playable job has in a slot once that slot is open.
int DefaultSkill(JobType job, int slot);

HeroInfo NewHeroRecord(JobType job);

/// Adds what the tables have gained since the save, and repairs with a warning whatever they cannot serve.
void FitHeroRecord(HeroInfo& hero, JobType job);

/// Makes the level and the experience agree without taking back either: a level that lags its experience rises to it,
/// and one ahead of it stays while the experience rises to where that level starts. A level that the tables do not
/// have is none, and the experience decides.
void FitLevel(HeroInfo& hero);

} // namespace Quoril
