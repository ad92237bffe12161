/// Gives the scene its light and fog from content, each time it is enabled.
#pragma once

#include "engine/render/lighting/RenderSettings.h"
#include "engine/scene/Component.h"

namespace Engine {

class Environment : public Component {
public:
    static void Describe(Type<Environment>& type);

    void OnEnable() override;

private:
    Lighting m_Lighting;
    Fog m_Fog;
};

} // namespace Engine
