#include "combatants/heroes/HeroSilhouette.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Shader.h"
#include "engine/scene/Type.h"

namespace Quoril {
namespace {

constexpr std::string_view SilhouetteShader = "Custom/Silhouette";
/// After every solid that may hide the hero.
constexpr int SilhouetteQueue = Engine::RenderQueue::Opaque + 1;
/// The hero itself comes after its silhouette, and so covers it wherever it is in plain sight, also where one of its
/// own limbs lies before another.
constexpr int HeroQueue = Engine::RenderQueue::Opaque + 2;

template <class T>
void ShowThrough(Node& root, const Asset<Engine::Material>& silhouette) {
    for (T* renderer : root.GetAllBelow<T>(Engine::Search::All)) {
        for (const std::shared_ptr<Engine::Material>& material : renderer->OwnMaterials())
            if (material->Queue() == Engine::RenderQueue::Opaque)
                material->SetQueue(HeroQueue);
        renderer->SetBehind(silhouette);
    }
}

} // namespace

void HeroSilhouette::Describe(Engine::Type<HeroSilhouette>& type) { type.Field("m_Color", &HeroSilhouette::m_Color); }

void HeroSilhouette::OnStart() {
    auto silhouette = std::make_shared<Engine::Material>(SilhouetteShader);
    silhouette->SetColor("_OutlineColor", m_Color);
    silhouette->SetQueue(SilhouetteQueue);
    const Asset<Engine::Material> shared = std::move(silhouette);
    ShowThrough<Engine::SkinnedMeshRenderer>(GetNode(), shared);
    ShowThrough<Engine::MeshRenderer>(GetNode(), shared);
}

} // namespace Quoril
