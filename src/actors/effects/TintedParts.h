/// The renderers below a node, which take one tint together over the colours that content gave them. Parts below the
/// nodes that keep their colour, such as a warning on the ground, are left alone.
#pragma once

#include "core/Common.h"

#include <vector>

namespace Engine {
class Renderer;
} // namespace Engine

namespace Quoril {

class TintedParts {
public:
    void Collect(Node& root, std::span<const Ref<Node>> keepingColor = {});
    /// White gives each part back its own colour.
    void SetTint(Color tint) const;

private:
    struct Part {
        Ref<Engine::Renderer> renderer;
        Color own;
    };

    std::vector<Part> m_Parts;
};

} // namespace Quoril
