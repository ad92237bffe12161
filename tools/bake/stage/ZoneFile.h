/// Writes a stage's zones as the templates that the game loads, with their triggers wired together.
#pragma once

#include "bake/driver/Job.h"
#include "bake/stage/Stage.h"

namespace Bake {

std::vector<Product> ZoneFiles(const Stage& stage);

} // namespace Bake
