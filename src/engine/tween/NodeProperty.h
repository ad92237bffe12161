/// The things about a node that tweens and clips change, each read and written as four numbers.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Node.h"

namespace Engine {

struct NodeProperty {
    Vec4 (*get)(const Node&);
    void (*set)(Node&, Vec4);
    /// Whether the node has the component that the property needs. Without it `get` gives 0 and `set` does nothing.
    bool (*exists)(const Node&) = [](const Node&) { return true; };

    static const NodeProperty Position, LocalPosition, LocalScale;
    /// Euler angles in degrees.
    static const NodeProperty Angles, LocalAngles;
    static const NodeProperty Alpha, Fill, Tint;
};

inline Vec4 Packed(float value) { return Vec4(value); }
inline Vec4 Packed(Vec3 value) { return {value, 0}; }
inline Vec4 Packed(Color value) { return value.ToVec4(); }

template <class T>
T Unpacked(Vec4 value) {
    if constexpr (std::is_same_v<T, Color>)
        return {value.r, value.g, value.b, value.a};
    else if constexpr (std::is_same_v<T, Vec3>)
        return Vec3(value);
    else
        return value.x;
}

/// The property that a getter and a setter of the node's first T stand for.
template <class T, auto Get, auto Set>
constexpr NodeProperty ComponentProperty{
    [](const Node& node) {
        const T* component = node.Get<T>();
        return component ? Packed((component->*Get)()) : Vec4(0);
    },
    [](Node& node, Vec4 value) {
        if (T* component = node.Get<T>())
            (component->*Set)(Unpacked<decltype((component->*Get)())>(value));
    },
    [](const Node& node) { return node.Get<T>() != nullptr; },
};

} // namespace Engine
