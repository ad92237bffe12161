/*
 * Lays a strip of paired edge points along the polyline and adds it to the draw list rung by rung.
 * Submit rebuilds the strip from the points, the node's place and the clock, so nothing is kept
 * between frames but the seed. Fewer than two points draw nothing.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/base/Time.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/assets/Material.h"
#include "engine/render/drawing/DrawList.h"
#include "engine/scene/Type.h"

namespace Engine {
namespace {

/// Each stretch between two points has this many pieces, along which width, colour and zigzag can change.
constexpr std::size_t Pieces = 10;
constexpr double ZigzagsPerSecond = 20;

} // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Field("points", &LineRenderer::points);
    type.Field("worldSpace", &LineRenderer::worldSpace);
    type.Field("width", &LineRenderer::width);
    type.Field("color", &LineRenderer::color);
    type.Field("jitter", &LineRenderer::jitter);
}

LineRenderer::LineRenderer() : m_Seed(RenderWorld::NextSeed()) {
    SetMaterial(Resources::Require<Material>("Materials/Ribbon"));
}

void LineRenderer::Submit(DrawList& list) {
    const auto pointAt = [this](std::size_t i) { return worldSpace ? points[i] : GetNode().ToWorld(points[i]); };
    if (points.size() < 2 || !list.BeginFlat(*this, pointAt(points.size() / 2)))
        return;
    // The sum changes only 20 times a second, so frames within the same 50 ms draw the same zigzag
    // instead of flickering.
    RandomStream random(m_Seed + static_cast<std::uint64_t>(Time::Now() * ZigzagsPerSecond));
    const float scale = GetNode().Scale().x;
    const std::size_t last = (points.size() - 1) * Pieces;
    for (std::size_t rung = 0; rung <= last; ++rung) {
        // The last rung would begin a stretch that does not exist. With 3 points, rung 20 gives 2,
        // is held at 1, and (20 - 10) / 10 = 1 lands on the last point.
        const std::size_t stretch = std::min(rung / Pieces, points.size() - 2);
        const Vec3 from = pointAt(stretch), to = pointAt(stretch + 1);
        const float along = static_cast<float>(rung) / static_cast<float>(last);
        Vec3 center = Lerp(from, to, static_cast<float>(rung - stretch * Pieces) / Pieces);
        const Vec3 side = Normalized(glm::cross(to - from, list.GetView().ToEye(center))) * scale;
        // Both ends stay on their points.
        if (rung > 0 && rung < last)
            center += side * random.Range(-jitter, jitter);
        const Vec3 half = side * width.At(along) / 2.0f;
        list.AddRung(center + half, center - half, along, color.At(along), rung > 0);
    }
}

} // namespace Engine
