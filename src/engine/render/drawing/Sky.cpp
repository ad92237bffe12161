/*
 * Covers the view with horizontal bands whose corners are coloured by the direction seen through
 * them. Fill rewrites the vertices and indices on each call and returns whether any corner looks
 * above the horizon. It needs fog with a colour above.
 */
#include "engine/render/drawing/Sky.h"

namespace Engine {
namespace {

Color SkyColour(const Fog& fog, Vec3 direction) {
    // Directions below the horizon count as 0 and get the plain fog colour. Halfway to FullHeight,
    // t = 0.5 already gives 0.75 of the colour above.
    const float t = Clamp01(direction.y / Sky::FullHeight);
    // Quick at first, as a real sky clears just above the haze of the horizon.
    return Lerp(fog.color, *fog.above, t * (2 - t));
}

} // namespace

bool Sky::Fill(const View& view, const Fog& fog) {
    const Mat4 toWorld = glm::inverse(view.viewProjection);
    bool risesAbove = false;
    for (std::size_t band = 0; band <= Bands; ++band) {
        const float y = -1 + 2 * static_cast<float>(band) / Bands;
        for (const float x : {-1.0f, 1.0f}) {
            const Vec4 far = toWorld * Vec4(x, y, 1, 1);
            const Vec3 direction = Normalized(Vec3(far) / far.w - view.eye);
            risesAbove = risesAbove || direction.y > 0;
            // The left corner of each row has the even index, the right one the odd, which the
            // quads below rely on.
            m_Vertices[2 * band + (x > 0)] = {{x, y, 1}, {}, Premultiplied(SkyColour(fog, direction), 1)};
        }
    }
    for (std::uint32_t band = 0; band < Bands; ++band) {
        const std::uint32_t first = 2 * band;
        const std::array quad{first, first + 1, first + 3, first, first + 3, first + 2};
        std::ranges::copy(quad, m_Indices.begin() + 6 * band);
    }
    return risesAbove;
}

} // namespace Engine
