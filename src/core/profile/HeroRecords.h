/// Makes a job's record fit the tables, whether it is new or comes from a save.
#pragma once

#include "core/profile/HeroInfo.h"

namespace Quoril {

/// The skill-tree id that a playable job has in a slot once that slot is open.
int DefaultSkill(JobType job, int slot);

HeroInfo NewHeroRecord(JobType job);

/// Adds what the tables have gained since the save, and repairs with a warning whatever they cannot serve.
void FitHeroRecord(HeroInfo& hero, JobType job);

} // namespace Quoril
