/// The families of art that the baker knows.
#pragma once

#include "bake/driver/Job.h"

#include <filesystem>

namespace Bake {

/// Reads the recipes below the folder and gives the jobs of every family.
std::vector<Job> CollectJobs(const std::filesystem::path& art);

} // namespace Bake
