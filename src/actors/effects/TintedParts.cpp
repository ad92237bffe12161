/*
 * Remembers each renderer's own colour once and multiplies it by the tint on request, so a new
 * tint replaces the last one instead of adding to it.
 */
#include "actors/effects/TintedParts.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace Quoril {

void TintedParts::Collect(Node& root, std::span<const Ref<Node>> keepingColor) {
    m_Parts.clear();
    const auto keeps = [keepingColor](const Node& node) {
        return std::ranges::any_of(keepingColor, [&node](const Ref<Node>& kept) {
            // Climbs from the renderer's node through its parents, so a kept node protects itself
            // and everything below it. An empty entry matches nothing.
            for (const Node* above = &node; above; above = above->Parent())
                if (above == kept.Get())
                    return true;
            return false;
        });
    };
    for (Engine::Renderer* renderer : root.GetAllBelow<Engine::Renderer>(Engine::Search::All))
        if (!keeps(renderer->GetNode()))
            m_Parts.push_back({renderer, renderer->Tint()});
}

void TintedParts::SetTint(Color tint) const {
    for (const Part& part : m_Parts)
        if (part.renderer)
            part.renderer->SetTint(part.own * tint);
}

} // namespace Quoril
