/// A light that can move or change. Lights that never do belong in the light map, which is finer and costs nothing.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// No light casts shadows: those of the scenery are baked, and whatever moves has a BlobShadow.
class Light : public Component {
public:
    /// A directional light shines along its node's +z, in place of the scene's key light.
    enum class Kind { Point, Directional };

    static void Describe(Type<Light>& type);

    void OnEnable() override;
    void OnDisable() override;

    Kind kind = Kind::Point;
    Color color;
    float intensity = 1;
    /// Where a point light has faded to nothing.
    float range = 5;

private:
    ListPlace m_Place;
};

} // namespace Engine
