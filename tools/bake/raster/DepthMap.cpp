/*
 * Looks at meshes along one direction and keeps, for each cell of a grid, the greatest height
 * toward the light; the cover of a point is that height less its own. The constructor sizes the
 * grid from the bounds, and what falls outside it is not recorded. Meshes have to be added before
 * cover is asked for. MeasureOcclusion does this for many directions and averages the results for
 * each vertex.
 */
#include "bake/raster/DepthMap.h"

#include "bake/raster/Rasterize.h"

#include <glm/gtc/quaternion.hpp>

namespace Bake {
namespace {
// Lies so far below real heights that an empty cell, or a point outside the grid, gives a negative
// cover distance and counts as lit.
constexpr float Nothing = -1e9f;
}

DepthMap::DepthMap(glm::vec3 towardLight, const Bounds& bounds, float cellSize) {
    const glm::vec3 z = Direction(towardLight);
    // The cross product shrinks to nothing when both vectors are parallel, so a light close to the
    // z axis is paired with Up instead.
    const glm::vec3 x = Direction(glm::cross(std::abs(z.z) < 0.9f ? glm::vec3(0, 0, 1) : Up, z));
    // Transposed, the axes become rows, so multiplying takes a dot product with each. The first
    // two count cells, while z keeps the length of the world, and so do cover distances.
    m_ToCells = glm::transpose(glm::mat3(x / cellSize, glm::cross(z, x) / cellSize, z));
    Bounds cells;
    // The bits of the number pick the corner: 5 takes the greatest x, the least y and the greatest
    // z.
    for (int corner = 0; corner < 8; ++corner)
        cells.Add(TransformPoint(m_ToCells,
                                 glm::mix(bounds.min, bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4))));
    // Moves the lowest corner to cell (0, 0). Heights need no shift, because only their
    // differences are used.
    m_ToCells[3] = {-cells.min.x, -cells.min.y, 0, 1};
    m_Size = glm::ivec2(cells.Size()) + 1;
    m_Heights.assign(static_cast<std::size_t>(m_Size.x) * m_Size.y, Nothing);
}

void DepthMap::Add(const Mesh& mesh, const glm::mat4& transform) {
    const glm::mat4 matrix = m_ToCells * transform;
    for (const glm::uvec3& triangle : mesh.triangles) {
        const auto corner = [&](int index) { return TransformPoint(matrix, mesh.vertices[triangle[index]].position); };
        const glm::vec3 a = corner(0), b = corner(1), c = corner(2);
        Rasterize(a, b, c, m_Size, [&](int x, int y, glm::vec3 weights) {
            float& height = m_Heights[y * m_Size.x + x];
            height = std::max(height, glm::dot(weights, {a.z, b.z, c.z}));
        });
    }
}

float DepthMap::CoverDistance(glm::vec3 point) const {
    const glm::vec3 at = TransformPoint(m_ToCells, point);
    if (at.x < 0 || at.y < 0 || at.x >= m_Size.x || at.y >= m_Size.y)
        return Nothing;
    return m_Heights[static_cast<int>(at.y) * m_Size.x + static_cast<int>(at.x)] - at.z;
}

glm::vec3 SpreadDirection(int index, int count) {
    constexpr float GoldenAngle = 2.39996323f;
    // The half step keeps the directions off the poles: with 48 of them, y runs from about 0.979
    // to -0.979.
    const float y = 1 - 2 * (index + 0.5f) / count;
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(GoldenAngle * index), y, radius * std::sin(GoldenAngle * index)};
}

std::vector<float> MeasureOcclusion(const Mesh& mesh) {
    constexpr int Directions = 48;
    constexpr float CellsAcross = 220;
    // A corner often lies buried in a neighbouring shape, so it is judged from a little way into each of its faces.
    constexpr float TowardFaceCenter = 0.4f;

    const Bounds bounds = mesh.Measure();
    const float extent = glm::length(bounds.Size());
    const float cell = extent / CellsAcross;
    // The tiny starting total prevents a division by zero for a vertex whose faces never turn
    // toward a direction; it ends up with nothing hidden.
    std::vector<float> hidden(mesh.vertices.size()), total(mesh.vertices.size(), 1e-12f);
    for (int index = 0; index < Directions; ++index) {
        const glm::vec3 direction = SpreadDirection(index, Directions);
        DepthMap depths(direction, bounds, cell);
        depths.Add(mesh);
        for (const glm::uvec3& triangle : mesh.triangles) {
            const glm::vec3 a = mesh.vertices[triangle.x].position, b = mesh.vertices[triangle.y].position,
                            c = mesh.vertices[triangle.z].position;
            const glm::vec3 areaNormal = glm::cross(b - a, c - a);
            // Grows with the area of the triangle and with how squarely it faces the direction.
            // Triangles facing away have no say.
            const float weight = glm::dot(areaNormal, direction);
            for (int corner = 0; corner < 3 && weight > 0; ++corner) {
                const unsigned vertex = triangle[corner];
                const glm::vec3 probe = glm::mix(mesh.vertices[vertex].position, (a + b + c) / 3.0f, TowardFaceCenter);
                // Lifted by one cell along the normal, so that a surface does not cover itself
                // through the coarseness of the grid.
                const float cover = depths.CoverDistance(probe + Direction(areaNormal) * cell);
                total[vertex] += weight;
                // Near cover counts most: with an extent of 10, a cover of 1.5 hides fully, 3.25
                // by half and 5 not at all.
                if (cover > 0)
                    hidden[vertex] += weight * (1 - glm::smoothstep(0.15f * extent, 0.5f * extent, cover));
            }
        }
    }
    for (std::size_t vertex = 0; vertex < hidden.size(); ++vertex)
        hidden[vertex] /= total[vertex];
    return hidden;
}

} // namespace Bake
