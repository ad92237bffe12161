/// On the camera: makes a wall or a door see-through when it stands between the camera and the player's hero.
#pragma once

#include "core/Common.h"

namespace Engine {
class Material;
} // namespace Engine

namespace Quoril {

class TransparentHero : public Engine::Component {
public:
    static void Describe(Engine::Type<TransparentHero>& type);

    void OnCreate() override;
    void OnLateUpdate(float delta) override;

private:
    void SeeThroughFrom(Vec3 point, std::string_view tag) const;

    /// Walls are looked for from beside the hero's head, and doors from below its feet.
    float offsetx = 1;
    float offsety = 1;
    Asset<Engine::Material> m_SeeThrough;
};

} // namespace Quoril
