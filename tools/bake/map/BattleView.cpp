/*
 * Works out which ground the battle camera can show while the hero walks along the walls. The
 * constructor samples standpoints on each wall loop and widens their extent by the reach of the
 * view; CanSee then tries a point against each standpoint. The view is a trapezoid on the ground
 * that follows from the camera's constants, so changing one of them moves every limit here.
 */
#include "bake/map/BattleView.h"

#include <algorithm>

namespace Bake {
namespace {

constexpr glm::vec3 CameraOffset(0, 5.8f, -5.6f);
constexpr float Pitch = glm::radians(45.0f);
constexpr float FieldOfView = 60;
constexpr float WidestScreen = 20.0f / 9;
constexpr float Margin = 1.5f;
constexpr float StandpointSpacing = 2;

// The rays at the lower and upper edge of the screen meet the ground here: about 5.5 behind the
// hero and 17.5 ahead, margins included. The upper ray must still point down, so Pitch has to
// exceed half of FieldOfView.
const float Nearest = CameraOffset.z + CameraOffset.y / std::tan(Pitch + glm::radians(FieldOfView / 2)) - Margin;
const float Farthest = CameraOffset.z + CameraOffset.y / std::tan(Pitch - glm::radians(FieldOfView / 2)) + Margin;

/// Half the width of the ground in view, at a distance ahead of the hero.
float HalfWidth(float ahead) {
    // The distance along the camera's axis, not along the ground. At the hero it is about 8.1,
    // which gives a half width of about 11.8.
    const float depth = (ahead - CameraOffset.z) * std::cos(Pitch) + CameraOffset.y * std::sin(Pitch);
    return depth * std::tan(glm::radians(FieldOfView / 2)) * WidestScreen + Margin;
}

} // namespace

// Needs at least one loop with a corner, from which the extent starts to grow.
BattleView::BattleView(const std::vector<Polyline>& walls) : m_Extent{walls[0][0], walls[0][0]} {
    for (const Polyline& loop : walls)
        for (std::size_t corner = 0; corner < loop.size(); ++corner) {
            const glm::vec2 from = loop[corner], to = loop[(corner + 1) % loop.size()];
            const float steps = std::ceil(glm::distance(from, to) / StandpointSpacing);
            // Leaves out the end, with which the next edge starts. An edge of length 5 gets 3
            // steps, at 0, 1/3 and 2/3.
            for (float step = 0; step < steps; ++step)
                m_Standpoints.push_back(glm::mix(from, to, step / steps));
            m_Extent = {glm::min(m_Extent.min, from), glm::max(m_Extent.max, from)};
        }
    // The view is widest at its far end, so that width covers the nearer parts as well.
    m_Extent.min += glm::vec2(-HalfWidth(Farthest), Nearest);
    m_Extent.max += glm::vec2(HalfWidth(Farthest), Farthest);
}

Camera BattleView::CameraOver(glm::vec2 hero) {
    const glm::vec3 position = OnGround(hero) + CameraOffset;
    return {position, position + glm::vec3(0, -std::sin(Pitch), std::cos(Pitch)), FieldOfView};
}

glm::vec2 BattleView::GroundBehind(glm::vec3 point) {
    // Goes on along the line from the camera until the height is 0: from a height of 2.9, half
    // that of the camera, the point moves 2.8 ahead.
    return FromAbove(point - CameraOffset * (point.y / CameraOffset.y));
}

bool BattleView::CanSee(glm::vec2 point) const {
    return std::ranges::any_of(m_Standpoints, [&](glm::vec2 hero) {
        const glm::vec2 offset = point - hero;
        return offset.y > Nearest && offset.y < Farthest && std::abs(offset.x) < HalfWidth(offset.y);
    });
}

} // namespace Bake
