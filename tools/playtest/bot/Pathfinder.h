/// Finds a way around walls by feeling for them with rays, so that it needs no map of its own.
#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace Playtest::Pathfinder {

using Engine::Vec3;

/// A hero can walk the straight line.
bool IsClear(Vec3 from, Vec3 to);
/// An arrow can fly it.
bool IsInSight(Vec3 from, Vec3 to);

/// The corners of a way to the goal, the last one first; empty when there is none.
std::vector<Vec3> Find(Vec3 from, Vec3 goal);

} // namespace Playtest::Pathfinder
