/// Moves shapes through the scenery, along walls and never through them.
#pragma once

#include "engine/math/Math.h"

#include <span>

namespace Engine {

class Shape;
class Space;

struct Slide {
    Vec3 travelled{0};
    /// The normal of the last wall that was touched, or zero.
    Vec3 wall{0};
};

/// Carries the shapes together by `motion`, from `start` beside their nodes. Scenery blocks sideways only, so nothing
/// climbs it. The shapes are left placed anywhere on the way.
Slide SlideThrough(Space& scenery, std::span<Shape* const> shapes, Vec3 start, Vec3 motion);

} // namespace Engine
