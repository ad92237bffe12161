/*
 * Casts two lines a frame from points about the hero to this node, and asks the wall or door that
 * is hit to turn see-through. OnCreate makes one material, which SeeThroughFrom hands to the
 * WallScript it finds.
 */
#include "scenes/camera/TransparentHero.h"

#include "actors/pools/ObjectManager.h"
#include "core/Layer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Type.h"
#include "scenes/camera/WallScript.h"

namespace Quoril {

void TransparentHero::Describe(Engine::Type<TransparentHero>& type) {
    type.Field("offsetx", &TransparentHero::offsetx);
    type.Field("offsety", &TransparentHero::offsety);
}

void TransparentHero::OnCreate() {
    auto material = std::make_shared<Engine::Material>("Transparent/Diffuse");
    material->texture = Engine::Resources::Require<Engine::Texture>("Atlas/test_pub_tm");
    m_SeeThrough = std::move(material);
}

void TransparentHero::OnLateUpdate(float) {
    if (const Node* hero = ObjectManager::m_MyHero) {
        // With both offsets at 1 and the hero at (4, 0, 2), the wall line starts at (5, 1, 2) and
        // the door line at (4, -1, 2).
        SeeThroughFrom(hero->Position() + Vec3(offsetx, offsety, 0), "wall");
        SeeThroughFrom(hero->Position() - Vec3(0, offsety, 0), "door");
    }
}

void TransparentHero::SeeThroughFrom(Vec3 point, std::string_view tag) const {
    constexpr auto Scenery = Engine::LayerMask::Of(Layer::Map) | Engine::LayerMask::Of(Layer::MapCol);
    const auto hit = Engine::Physics::Linecast(point, GetNode().Position(), Scenery, Engine::RayTargets::Solids);
    // Only the one hit is judged: if it has another tag, a matching wall elsewhere on the line
    // stays solid.
    if (!hit || hit->collider->GetNode().Tag() != tag)
        return;
    if (auto* wall = hit->collider->GetNode().Get<WallScript>())
        wall->SeeThrough(m_SeeThrough);
}

} // namespace Quoril
