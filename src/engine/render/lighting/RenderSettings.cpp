/*
 * Holds the scene's fog, lighting and light maps, and returns all three to their defaults when
 * Scenes::Unloaded is raised.
 */
#include "engine/render/lighting/RenderSettings.h"

#include "engine/scene/Scenes.h"

namespace Engine {

RenderSettings::RenderSettings() { Scenes::Unloaded().Subscribe(this, &RenderSettings::Reset); }

void RenderSettings::SetLightMap(Asset<Texture> lightMap) {
    if (LightMaps().empty())
        LightMaps().emplace_back();
    LightMaps().front() = std::move(lightMap);
}

void RenderSettings::Reset() {
    m_Fog = {};
    m_Lighting = {};
    m_LightMaps.clear();
}

} // namespace Engine
