/// How a shape is coloured and skinned as it joins a mesh.
#pragma once

#include "bake/geometry/Shape.h"
#include "bake/language/Random.h"
#include "bake/model/Skeleton.h"

#include <optional>

namespace Bake {

struct Surface {
    std::vector<glm::vec4> colors{glm::vec4(0.7f, 0.7f, 0.7f, 1)}; ///< A gradient along the shape.
    std::vector<glm::vec4> bands;                                  ///< Or a colour for each band, in turn.
    std::optional<glm::vec4> top;                                  ///< For the faces that look up: moss, snow.
    float vary = 0;                                                ///< How much faces differ in brightness.
    float glow = 0;
    float smooth = 0;           ///< Edges flatter than this many degrees are shaded round.
    float lift = 0;             ///< How far normals lean upward, so that grass is lit like its ground.
    std::vector<int> joints{0}; ///< A chain; a point follows the two that it lies between.
};

/// Adds the shape, which must know its progress, without the faces that have no area.
void AppendShape(Mesh& mesh, const Shape& shape, const Surface& surface, const Skeleton& skeleton, Random& random);

} // namespace Bake
