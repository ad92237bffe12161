/// A map from the battle camera and from above.
#pragma once

#include "bake/map/Map.h"

namespace Bake {

/// A battle picture for each place, or else for each marker, with the figure standing there; then the plan.
std::vector<Image> ShowMap(const Map& map, Polyline places, const Mesh& figure);

/// Only the plan, with its colliders in red and its markers in yellow.
Image MapFromAbove(const Map& map, int size);

} // namespace Bake
