/// A part of a map, described by how far it lies from walls and trails, by noise and by circles.
#pragma once

#include "bake/language/Call.h"
#include "bake/language/Random.h"
#include "bake/map/FloorPlan.h"

namespace Bake {

class Region {
public:
    /// Reads `wall`, `trail`, `near`, `within`, `patches`, `cover` and `ragged`. All that are given must hold.
    Region(Call& call, const FloorPlan& plan, Random& random);

    /// Roughly the distance to the region's edge; negative inside.
    float Distance(glm::vec2 point) const;

private:
    const FloorPlan* m_Plan;
    std::optional<glm::vec2> m_Wall, m_Trail, m_Center;
    glm::vec2 m_Within;
    float m_PatchSize, m_Cover, m_Ragged, m_Seed;
};

} // namespace Bake
