/*
 * Begin recolours the node's material as an outline, and each update then lowers its alpha until
 * the node is destroyed.
 */
#include "combatants/heroes/FadeIn.h"

#include "engine/render/Renderer.h"
#include "engine/render/assets/Material.h"

#include <algorithm>

namespace Quoril {
namespace {

constexpr std::string_view OutlineShader = "Custom/OutlineShader";
constexpr std::string_view ReplacedShaders[]{"QuorilGame/Reflective/SpecularRim", "Effect/Additive", "Specular"};

} // namespace

void FadeIn::Begin(float lifeTime, Color outlineColor, float outlineWidth) {
    m_TimeLeft = lifeTime;
    color = outlineColor;
    auto* renderer = GetNode().Get<Engine::Renderer>();
    mat = renderer ? renderer->OwnMaterial() : nullptr;
    // Without a material nothing is drawn, but OnUpdate still counts down and destroys the node.
    if (!mat)
        return;
    if (std::ranges::count(ReplacedShaders, mat->ShaderName()) > 0)
        mat->SetShader(OutlineShader);
    else
        Log::Error("Can't find target shader");
    mat->SetFloat("_Outline", outlineWidth);
    ShowFade();
}

void FadeIn::OnUpdate(float delta) {
    if ((m_TimeLeft -= delta) < 0)
        GetNode().Destroy();
    else if (mat)
        ShowFade();
}

// A life of 2 starts with an alpha of 2, reaches 1 when one second is left and 0.25 in the last
// quarter of a second.
void FadeIn::ShowFade() { mat->SetColor("_OutlineColor", color.WithAlpha(m_TimeLeft)); }

} // namespace Quoril
