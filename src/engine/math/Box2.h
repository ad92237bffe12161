/// A rectangle whose sides follow the axes.
#pragma once

#include "engine/math/Math.h"

namespace Engine {

struct Box2 {
    Vec2 min{0}, max{0};

    static Box2 Unit() { return {Vec2(0), Vec2(1)}; }
    static Box2 FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static Box2 Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point that lies the given share of the way from `min` to `max`.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
    Box2 Intersection(const Box2& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    friend bool operator==(const Box2&, const Box2&) = default;
};

} // namespace Engine
