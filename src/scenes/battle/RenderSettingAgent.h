/// Gives a zone fog and ambient light of its own, in place of its map's.
#pragma once

#include "core/Common.h"
#include "engine/render/lighting/RenderSettings.h"

namespace Quoril {

class RenderSettingAgent : public Engine::Component {
public:
    static void Describe(Engine::Type<RenderSettingAgent>& type);

    void Apply() const;

private:
    Color ambientLight = Engine::Lighting().ambient;
    bool fog = false;
    Color fogColor = Engine::Fog().color;
    Engine::FogMode fogMode = Engine::Fog().mode;
    float fogDensity = Engine::Fog().density;
    float fogStartDistance = Engine::Fog().start;
    float fogEndDistance = Engine::Fog().end;
};

} // namespace Quoril
