/*
 * Lists the light in RenderWorld for as long as it is enabled; m_Place is handed to Add and later
 * tells Remove which entry to take out.
 */
#include "engine/render/lighting/Light.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Type.h"

namespace Engine {

void Light::Describe(Type<Light>& type) {
    type.Field("kind", &Light::kind);
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
    type.Field("range", &Light::range);
}

void Light::OnEnable() { RenderWorld::Lights().Add(*this, m_Place); }

void Light::OnDisable() { RenderWorld::Lights().Remove(m_Place); }

} // namespace Engine
