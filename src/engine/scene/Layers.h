/// The 32 layers that sort nodes for cameras, collisions and rays. Layers.data.json gives them their names.
#pragma once

#include "engine/content/Reader.h"

#include <cstdint>

namespace Engine {

namespace Layers {

constexpr int Count = 32;

std::optional<int> Find(std::string_view name);
/// A layer's name or number.
int Read(const Reader& reader);

} // namespace Layers

struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << (layer & (Layers::Count - 1))}; }
    /// A list of layers, "all", or { "except": [layers] }.
    static LayerMask Read(const Reader& reader);

    constexpr bool Has(int layer) const { return (bits & Of(layer).bits) != 0; }
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

} // namespace Engine
