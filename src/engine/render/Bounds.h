/// The box around something, and the test of whether a camera can see it.
#pragma once

#include "engine/math/Math.h"

#include <array>
#include <limits>

namespace Engine {

/// Its sides follow the axes. It starts out empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 center, float radius) { return {center - radius, center + radius}; }

    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    Bounds Transformed(const Mat4& matrix) const;
};

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// May also hold for a box that lies just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> m_Planes;
};

} // namespace Engine
