/// Gravity and the layer matrix, as Physics.data.json gives them.
#pragma once

#include "engine/scene/Layers.h"

#include <array>

namespace Engine {

class Shape;

class PhysicsRules {
public:
    PhysicsRules();

    /// The downward acceleration.
    float Gravity() const { return m_Gravity; }
    /// Whether the two block, or report, each other where they touch.
    bool Meet(const Shape& first, const Shape& second) const;

private:
    float m_Gravity = 0;
    std::array<LayerMask, Layers::Count> m_Partners;
};

} // namespace Engine
