/// The path that one tween's value takes, whatever the timing.
#pragma once

#include "engine/tween/NodeProperty.h"

#include <cstdint>
#include <functional>

namespace Engine {

struct Motion {
    enum class Shape { Line, ShortestTurn, FullTurn, Jump, Punch, Shake };

    /// Takes the starting value from the node.
    void Begin();
    void Show(float share) const;

    bool IsTurn() const { return shape == Shape::ShortestTurn || shape == Shape::FullTurn; }

    Shape shape = Shape::Line;
    /// The value goes to a property of the node, or else to `set`.
    Node* node = nullptr;
    const NodeProperty* property = nullptr;
    std::function<void(Vec4)> set;
    Vec4 from{0};
    /// Where the value ends; for a punch or shake, how far it strays.
    Vec4 to{0};
    /// The only one of the four numbers that changes; -1 for all.
    int axis = -1;
    /// The number of hops, swings or jolts.
    int beats = 1;
    /// The height of a jump, the elasticity of a punch, the randomness of a shake.
    float amount = 0;
    std::uint32_t seed = 0;
};

} // namespace Engine
