/// What a far light sees first. Gives shadows and ambient occlusion.
#pragma once

#include "bake/geometry/Mesh.h"

namespace Bake {

class DepthMap {
public:
    DepthMap(glm::vec3 towardLight, const Bounds& bounds, float cellSize);

    void Add(const Mesh& mesh, const glm::mat4& transform = glm::mat4(1));
    /// How far from the point toward the light the outermost surface lies; not above 0 for a lit point.
    float CoverDistance(glm::vec3 point) const;

private:
    glm::mat4 m_ToCells;
    glm::ivec2 m_Size;
    std::vector<float> m_Heights;
};

/// For each vertex, the share of the sky that nearby parts of the mesh hide.
std::vector<float> MeasureOcclusion(const Mesh& mesh);

/// One of `count` directions spread evenly over a sphere, from straight up to straight down.
glm::vec3 SpreadDirection(int index, int count);

} // namespace Bake
