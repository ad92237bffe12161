/*
 * Swaps the materials of the renderers at and below its node for a see-through one, and puts back
 * those remembered in OnCreate when a repeating timer runs out.
 */
#include "scenes/camera/WallScript.h"

#include "engine/render/Renderer.h"
#include "engine/render/assets/Material.h"
#include "engine/scene/Type.h"

namespace Quoril {

void WallScript::Describe(Engine::Type<WallScript>& type) { type.Field("m_interval", &WallScript::m_interval); }

void WallScript::OnCreate() {
    for (Engine::Renderer* renderer : GetNode().GetAllBelow<Engine::Renderer>()) {
        const Asset<Engine::Material> first = renderer->SharedMaterial();
        // The first material decides for the whole renderer: if it is missing or not opaque, the
        // renderer is left out of every swap.
        if (!first || first->GetBlend() != Engine::Blend::Opaque)
            continue;
        Part& part = m_Parts.emplace_back(Part{renderer, {}});
        for (std::size_t i = 0; i < renderer->MaterialCount(); ++i)
            part.solid.push_back(renderer->SharedMaterial(i));
    }
}

void WallScript::SeeThrough(const Asset<Engine::Material>& material) {
    if (std::exchange(m_bSeeThrough, true))
        return;
    for (const Part& part : m_Parts)
        part.renderer->SetMaterials({material});
}

void WallScript::OnUpdate(float delta) {
    // The timer runs whether or not the wall is see-through, so with an interval of 3 a swap made
    // 2 seconds into it lasts about 1 second.
    if ((m_SinceRestore += delta) <= m_interval)
        return;
    m_SinceRestore = 0;
    if (std::exchange(m_bSeeThrough, false))
        for (const Part& part : m_Parts)
            part.renderer->SetMaterials(part.solid);
}

} // namespace Quoril
