/*
 * Turns a place name or a list of numbers into an anchor box of fractions, counted from the bottom
 * left; equal corners mean a point, and differing ones a stretch.
 */
#include "engine/ui/Placing.h"

#include "engine/content/Reader.h"

namespace Engine {
namespace {

constexpr struct {
    std::string_view name;
    float left, bottom, right, top;
} Places[] = {
    {"topLeft", 0, 1, 0, 1},      {"top", 0.5f, 1, 0.5f, 1},          {"topRight", 1, 1, 1, 1},
    {"left", 0, 0.5f, 0, 0.5f},   {"center", 0.5f, 0.5f, 0.5f, 0.5f}, {"right", 1, 0.5f, 1, 0.5f},
    {"bottomLeft", 0, 0, 0, 0},   {"bottom", 0.5f, 0, 0.5f, 0},       {"bottomRight", 1, 0, 1, 0},
    {"stretch", 0, 0, 1, 1},      {"stretchX", 0, 0.5f, 1, 0.5f},     {"stretchY", 0.5f, 0, 0.5f, 1},
    {"stretchTop", 0, 1, 1, 1},   {"stretchBottom", 0, 0, 1, 0},      {"stretchLeft", 0, 0, 0, 1},
    {"stretchRight", 1, 0, 1, 1},
};

} // namespace

Box2 ReadAnchors(const Reader& reader) {
    if (reader.IsText()) {
        for (const auto& place : Places)
            if (place.name == reader.Text())
                return {{place.left, place.bottom}, {place.right, place.top}};
        reader.Fail("expected a place such as \"center\", \"topLeft\" or \"stretch\"");
    }
    // Two numbers serve as both corners, so [0.5, 1] gives the same point as "top".
    if (reader.Items().size() == 2)
        return {reader.As<Vec2>(), reader.As<Vec2>()};
    const Vec4 sides = reader.As<Vec4>();
    return {{sides[0], sides[1]}, {sides[2], sides[3]}};
}

// A stretching name is accepted too and gives the middle of its span: "stretchTop" becomes (0.5,
// 1).
Vec2 ReadPlace(const Reader& reader) { return ReadAnchors(reader).Center(); }

} // namespace Engine
