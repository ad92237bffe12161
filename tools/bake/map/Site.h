/// A named room on a map's route, where a stage can put a fight.
#pragma once

#include "bake/map/FloorPlan.h"

#include <string>

namespace Bake {

struct Site {
    std::string name;
    FloorPlan::Area floor;
    /// From the middle of the room before it to its own; empty for the first.
    Polyline way;
    /// A dead end, which the route passes by.
    bool isNook = false;

    glm::vec2 Center() const { return floor.path.front(); }
};

} // namespace Bake
