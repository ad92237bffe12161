/// The basic shapes that models are built from.
#pragma once

#include "bake/geometry/Shape.h"

namespace Bake {

/// A box about the origin whose edges are cut back by `bevel`.
Shape MakeBox(glm::vec3 size, float bevel);

/// One ring of a lathe.
struct Section {
    float y = 0;
    glm::vec2 radius; ///< Along x and along z.
    float z = 0;
};

struct Turning {
    int sides = 8;
    float arc = 360;  ///< Less than 360 leaves a gap centred on -z.
    float square = 0; ///< From 0 for round to 1 for square.
    bool open = false;
};

/// Rings about the y axis. A flat side faces +z. An open lathe has no caps and is seen from both sides.
Shape MakeLathe(const std::vector<Section>& sections, const Turning& turning);

/// An icosahedron of radius 1 whose faces are split in four `detail` times.
Shape MakeFacetedSphere(int detail);

/// An outline in x and y, given depth along z. The rim is `edge` thick and the full depth begins `bevel` inside it.
Shape MakePrism(std::vector<glm::vec2> outline, float depth, float bevel, float edge);

/// An outline in x and z, facing up.
Shape MakePatch(std::vector<glm::vec2> outline);

/// A smooth curve through the points, with `steps` pieces from each to the next.
std::vector<glm::vec3> SmoothPath(const std::vector<glm::vec3>& points, int steps);

/// Rings along a path. The radii are spread evenly over it; `flat` scales each ring across the plane of the path.
Shape MakeTube(const std::vector<glm::vec3>& path, const std::vector<float>& radii, int sides, float flat);

/// A surface through rows of equally many points, seen from both sides.
Shape MakeSheet(const std::vector<std::vector<glm::vec3>>& rows);

/// The value at a share of the way through evenly spread stops.
template <class T>
T Gradient(const std::vector<T>& stops, float share) {
    const float at = glm::clamp(share, 0.0f, 1.0f) * (stops.size() - 1);
    const auto before = static_cast<std::size_t>(at);
    return glm::mix(stops[before], stops[std::min(before + 1, stops.size() - 1)], at - before);
}

} // namespace Bake
