/*
 * Lists the area in RenderWorld while it is enabled and works out the projection of its light map.
 */
#include "engine/render/lighting/LightMapArea.h"

#include "engine/base/Failure.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/scene/Type.h"

namespace Engine {

void LightMapArea::Describe(Type<LightMapArea>& type) {
    type.Field("min", &LightMapArea::m_Min);
    type.Field("max", &LightMapArea::m_Max);
    type.Field("texture", &LightMapArea::m_Texture);
}

void LightMapArea::OnLoaded() {
    // WorldToMap divides by these differences. A min above its max is accepted and mirrors the
    // map.
    if (m_Min.x == m_Max.x || m_Min.y == m_Max.y)
        throw Failure("the light map's rectangle has no area");
}

Mat4 LightMapArea::WorldToMap() const {
    const Vec2 scale = 1.0f / (m_Max - m_Min);
    // The columns send local x to u, z to v and height to z. With corners at -1 and 1, x = 0 gives
    // u = 0.5.
    const Mat4 localToMap{{scale.x, 0, 0, 0}, {0, 0, 1, 0}, {0, scale.y, 0, 0}, {-m_Min * scale, 0, 1}};
    return localToMap * glm::inverse(GetNode().WorldMatrix());
}

void LightMapArea::OnEnable() {
    RenderWorld::LightMapAreas().Add(*this, m_Place);
    if (m_Texture)
        RenderSettings::SetLightMap(m_Texture);
}

void LightMapArea::OnDisable() { RenderWorld::LightMapAreas().Remove(m_Place); }

} // namespace Engine
