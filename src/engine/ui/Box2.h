/// An upright rectangle between two corners.
#pragma once

#include "engine/math/Math.h"

namespace Engine {

struct Box2 {
    Vec2 min;
    Vec2 max;

    static Box2 Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    /// The point at a fraction of the way from `min` to `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 point) const { return point == glm::clamp(point, min, max) && !IsEmpty(); }
    Box2 Within(const Box2& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    friend bool operator==(const Box2&, const Box2&) = default;
};

} // namespace Engine
