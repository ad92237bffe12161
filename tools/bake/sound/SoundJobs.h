/// Bakes the recipes of art/sounds and art/music into Sounds/NAME.ogg.
#pragma once

#include "bake/driver/Job.h"

#include <filesystem>

namespace Bake {

std::vector<Job> SoundJobs(const std::filesystem::path& art);

} // namespace Bake
