/// The background of a camera that looks out into the open: the fog's colour at the horizon, turning to the fog's
/// colour above as the view rises. A camera that looks down sees the fog's colour alone, as without a sky.
#pragma once

#include "engine/render/drawing/DrawList.h"
#include "engine/render/drawing/Geometry.h"
#include "engine/render/lighting/RenderSettings.h"

#include <array>

namespace Engine {

class Sky {
public:
    /// Bands from the bottom of the screen to the top; the colour is exact at their edges.
    static constexpr std::size_t Bands = 24;
    /// How high a view must rise above the horizon, as the sine of its angle, to reach the colour above.
    static constexpr float FullHeight = 0.25f;

    /// Lays the bands over the whole view, in clip space. False when the whole view lies below the horizon, where the
    /// background's colour already is the sky's.
    bool Fill(const View& view, const Fog& fog);

    std::span<const FlatVertex> Vertices() const { return m_Vertices; }
    std::span<const std::uint32_t> Indices() const { return m_Indices; }

private:
    std::array<FlatVertex, 2 * (Bands + 1)> m_Vertices{};
    std::array<std::uint32_t, 6 * Bands> m_Indices{};
};

} // namespace Engine
