/// The floor of a map: facets, cut along the edges of its coloured layers so that these stay crisp.
#pragma once

#include "bake/geometry/Mesh.h"
#include "bake/map/Region.h"

namespace Bake {

struct GroundCoat {
    std::vector<glm::vec4> colors{glm::vec4(0.4f, 0.4f, 0.4f, 1)}; ///< Noise wanders through them.
    float glow = 0;
};

struct GroundLayer {
    Region region;
    GroundCoat coat;
};

struct GroundStyle {
    GroundCoat base;
    std::vector<GroundLayer> layers; ///< Later ones lie on top.
    float cell = 1;                  ///< The size of a facet.
    float relief = 0.08f;            ///< How far facets dip below y = 0.
    float detail = 3;                ///< Farther than this beyond the walls, facets are large.
};

Mesh BuildGround(const FloorPlan& plan, const GroundStyle& style, const Rectangle& extent);

} // namespace Bake
