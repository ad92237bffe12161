/// A job for each model, texture, map and stage that the recipes declare.
#pragma once

#include "bake/driver/Job.h"

#include <filesystem>

namespace Bake {

std::vector<Job> RecipeJobs(const std::filesystem::path& art);

} // namespace Bake
