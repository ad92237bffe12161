/// The shade at walls, the sun's shadows and the pools of torchlight of a map, seen from above.
#pragma once

#include "bake/map/Map.h"

namespace Bake {

class LightMap {
public:
    explicit LightMap(const Map& map);

    const Rectangle& Area() const { return m_Area; }
    /// Mid grey changes nothing. The top row is the far side.
    const Image& Picture() const { return m_Picture; }
    glm::vec3 FactorAt(glm::vec3 point) const;

private:
    Rectangle m_Area;
    Image m_Picture;
};

} // namespace Bake
