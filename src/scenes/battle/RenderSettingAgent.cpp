/*
 * Holds fog and ambient light as scene fields, and writes them over the engine's shared render
 * settings when Apply is called.
 */
#include "scenes/battle/RenderSettingAgent.h"

#include "engine/scene/Type.h"

namespace Quoril {

void RenderSettingAgent::Describe(Engine::Type<RenderSettingAgent>& type) {
    type.Field("ambientLight", &RenderSettingAgent::ambientLight);
    type.Field("fog", &RenderSettingAgent::fog);
    type.Field("fogColor", &RenderSettingAgent::fogColor);
    type.Field("fogMode", &RenderSettingAgent::fogMode);
    type.Field("fogDensity", &RenderSettingAgent::fogDensity);
    type.Field("fogStartDistance", &RenderSettingAgent::fogStartDistance);
    type.Field("fogEndDistance", &RenderSettingAgent::fogEndDistance);
}

void RenderSettingAgent::Apply() const {
    // The fog is replaced as a whole, its switch included, so an agent whose fog is false turns
    // off what was set before. Of the lighting, only the ambient colour changes.
    Engine::RenderSettings::GetFog() = {fog, fogMode, fogColor, fogDensity, fogStartDistance, fogEndDistance};
    Engine::RenderSettings::GetLighting().ambient = ambientLight;
}

} // namespace Quoril
