/// Draws one afterimage as an outline that fades, and then destroys it.
#pragma once

#include "core/Common.h"

namespace Engine {
class Material;
} // namespace Engine

namespace Quoril {

class FadeIn : public Engine::Component {
public:
    /// Takes over the material of the node's renderer.
    void Begin(float lifeTime, Color outlineColor, float outlineWidth);
    void OnUpdate(float delta) override;

private:
    void ShowFade();

    /// The seconds that are left, which are also the outline's alpha.
    float m_TimeLeft = 0;
    Color color;
    std::shared_ptr<Engine::Material> mat;
};

} // namespace Quoril
