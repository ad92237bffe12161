/*
 * Moves boxes through matrices and tests them against the six planes of a view.
 */
#include "engine/render/Bounds.h"

#include <algorithm>

namespace Engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box has its sides swapped at the float limits, and arithmetic on those would give
    // nonsense.
    if (IsEmpty())
        return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // Half extents of 1, 2 and 3 turned a quarter about z reach 2, 1 and 3.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // A point is inside while -w <= x <= w, hence w + x and w - x.
        m_Planes[2 * axis] = rows[3] + rows[static_cast<int>(axis)];
        m_Planes[2 * axis + 1] = rows[3] - rows[static_cast<int>(axis)];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty())
        return false;
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(m_Planes, [&](const Vec4& plane) {
        return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
    });
}

} // namespace Engine
