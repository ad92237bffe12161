/// On a wall or a door that TransparentHero may make see-through: every few seconds it turns solid again, and stays so
/// unless it still hides the hero.
#pragma once

#include "core/Common.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Quoril {

class WallScript : public Engine::Component {
public:
    static void Describe(Engine::Type<WallScript>& type);

    /// Gives `material` to everything solid that is drawn at or below the node, until the next restoring.
    void SeeThrough(const Asset<Engine::Material>& material);

    void OnCreate() override;
    void OnUpdate(float delta) override;

private:
    struct Part {
        Ref<Engine::Renderer> renderer;
        std::vector<Asset<Engine::Material>> solid;
    };

    float m_interval = 3;
    float m_SinceRestore = 0;
    bool m_bSeeThrough = false;
    std::vector<Part> m_Parts;
};

} // namespace Quoril
