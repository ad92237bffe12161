#include "engine/physics/world/Slide.h"

#include "engine/physics/world/Shape.h"
#include "engine/physics/world/Space.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

/// The length of a stride as a share of the shape's radius. The middle of the shape thus stays outside every wall,
/// where the nearest way out is the way back.
constexpr float StrideShare = 0.5f;
/// A body that would need more is slowed down rather than let through.
constexpr float MostStrides = 128;
constexpr int MostPushes = 6;
/// An overlap too small to mend.
constexpr float Slop = 0.001f;
/// A surface whose normal leans less than this is a floor or a ceiling.
constexpr float LeastLean = 0.3f;

/// The sideways move that frees the shapes of their deepest overlap; zero when they are free.
Vec3 WayOut(Space& scenery, std::span<Shape* const> shapes, Vec3 offset) {
    Vec3 way(0);
    float deepest = Slop;
    for (Shape* shape : shapes) {
        shape->Place(offset);
        for (const Overlap& overlap : scenery.Overlaps(*shape)) {
            const float lean = Length(Flat(overlap.normal));
            if (overlap.depth > deepest && lean > LeastLean) {
                deepest = overlap.depth;
                way = Flat(overlap.normal) * (overlap.depth / lean);
            }
        }
    }
    return way;
}

/// False if the shapes are wedged.
bool PushOut(Space& scenery, std::span<Shape* const> shapes, Vec3 start, Slide& slide) {
    for (int push = 0; push < MostPushes; ++push) {
        const Vec3 way = WayOut(scenery, shapes, start + slide.travelled);
        if (way == Vec3(0))
            return true;
        slide.travelled += way;
        slide.wall = Normalized(way);
    }
    return false;
}

} // namespace

Slide SlideThrough(Space& scenery, std::span<Shape* const> shapes, Vec3 start, Vec3 motion) {
    if (shapes.empty())
        return {motion};
    float radius = std::numeric_limits<float>::max();
    for (const Shape* shape : shapes)
        radius = glm::min(radius, shape->InnerRadius());
    const float needed = glm::max(1.0f, std::ceil(Length(motion) / (radius * StrideShare)));
    const int strides = static_cast<int>(glm::min(needed, MostStrides));

    Slide slide;
    for (int stride = 0; stride < strides; ++stride) {
        const Vec3 before = slide.travelled;
        slide.travelled += motion / needed;
        // A gap that is too narrow stops a free body; one that was put into a wall keeps working its way out.
        if (!PushOut(scenery, shapes, start, slide) && WayOut(scenery, shapes, start + before) == Vec3(0))
            return {before, slide.wall};
    }
    return slide;
}

} // namespace Engine
