/// The files of a map: its template, its ground and its light map.
#pragma once

#include "bake/driver/Job.h"
#include "bake/map/Map.h"

namespace Bake {

std::vector<Product> MapFiles(const Map& map);

} // namespace Bake
