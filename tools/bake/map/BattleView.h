/// What the battle camera can see of a map, wherever the hero stands.
#pragma once

#include "bake/map/FloorPlan.h"
#include "bake/raster/Studio.h"

namespace Bake {

class BattleView {
public:
    explicit BattleView(const std::vector<Polyline>& walls);

    static Camera CameraOver(glm::vec2 hero);
    /// The point of the ground that lies behind a point in the air, when the camera looks at it.
    static glm::vec2 GroundBehind(glm::vec3 point);

    /// On the widest screen, and with room for a tree's crown.
    bool CanSee(glm::vec2 point) const;
    const Rectangle& Extent() const { return m_Extent; }

private:
    Polyline m_Standpoints;
    Rectangle m_Extent;
};

} // namespace Bake
