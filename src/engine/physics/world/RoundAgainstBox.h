/// The overlap of a sphere or a capsule with a box, in closed form. Bullet's general search for it loses so much
/// precision on a long wall that a body can slip through.
#pragma once

#include "engine/physics/world/Space.h"

#include <optional>

namespace Engine {

/// The normal is the way out for `round`, and `other` is the box.
std::optional<Overlap> RoundAgainstBox(Shape& round, Shape& box);

} // namespace Engine
