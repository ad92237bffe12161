#include "engine/physics/world/RoundAgainstBox.h"

#include "engine/physics/world/Shape.h"

namespace Engine {
namespace {

/// One is exact for an upright capsule and an upright box.
constexpr int Refinements = 4;
constexpr float LeastGap = 1e-5f;

} // namespace

std::optional<Overlap> RoundAgainstBox(Shape& round, Shape& box) {
    // In the box's space, the round shape is all that lies within `radius` of a stretch of its axis.
    const btTransform& boxPlace = box.Object().getWorldTransform();
    const btTransform local = boxPlace.inverseTimes(round.Object().getWorldTransform());
    const Vec3 center = FromBullet(local.getOrigin());
    const Vec3 axis = FromBullet(local.getBasis().getColumn(1));
    const float radius = round.HalfSize().x;
    const float reach = round.HalfSize().y - radius;
    const Vec3 half = box.HalfSize();
    const auto overlap = [&](Vec3 normal, float depth) {
        return Overlap{&box, FromBullet(boxPlace.getBasis() * ToBullet(normal)), depth};
    };

    Vec3 nearest = center;
    for (int i = 0; i < Refinements; ++i)
        nearest = center + axis * glm::clamp(glm::dot(glm::clamp(nearest, -half, half) - center, axis), -reach, reach);
    const Vec3 away = nearest - glm::clamp(nearest, -half, half);
    const float gap = Length(away);
    if (gap > radius)
        return std::nullopt;
    if (gap > LeastGap)
        return overlap(away / gap, radius - gap);

    // The axis itself is inside: the way out is through the face that takes the least travel.
    const Vec3 depths = half + radius + glm::abs(axis) * reach - glm::abs(center);
    const int side = depths.x <= glm::min(depths.y, depths.z) ? 0 : depths.z <= depths.y ? 2 : 1;
    Vec3 normal(0);
    normal[side] = center[side] < 0 ? -1 : 1;
    return overlap(normal, depths[side]);
}

} // namespace Engine
