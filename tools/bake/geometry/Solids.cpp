/*
 * Builds boxes, lathes, spheres, prisms, patches, tubes and sheets as `Shape` values. Most of them
 * lay down rows of equally many points, let `JoinRows` make the quads between them and then cap
 * the ends or add back faces. Outlines are first made anticlockwise, because both `Triangulate`
 * and `Inset` depend on that direction. The order of points within a row and of the rows
 * themselves decides which side of a face is the front.
 */
#include "bake/geometry/Solids.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace Bake {
namespace {
using Outline = std::vector<glm::vec2>;

// Positive where b lies anticlockwise of a, zero where they are parallel.
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// The sum is twice the signed area, which is negative for a clockwise outline.
void MakeAnticlockwise(Outline& outline) {
    float area = 0;
    for (std::size_t index = 0; index < outline.size(); ++index)
        area += Cross(outline[index], outline[(index + 1) % outline.size()]);
    if (area < 0)
        std::ranges::reverse(outline);
}

/// Cuts ears off an anticlockwise outline.
std::vector<glm::ivec3> Triangulate(const Outline& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // An ear is a corner that does not turn right and whose triangle holds no other remaining
    // point. The small tolerance lets straight corners through, and points that coincide with a
    // corner of the ear do not block it.
    const auto isEar = [&](glm::ivec3 ear) {
        const glm::vec2 a = outline[ear.x], b = outline[ear.y], c = outline[ear.z];
        return Cross(b - a, c - b) >= -1e-9f && std::ranges::none_of(left, [&](int other) {
                   const glm::vec2 p = outline[other];
                   return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                          Cross(a - c, p - c) >= 0;
               });
    };
    std::vector<glm::ivec3> triangles;
    // Each ear takes one corner away, so an outline of 6 corners gives 4 triangles. `at` counts
    // the corners tried since the last ear; once all have failed, no ear is left to cut.
    for (std::size_t at = 0; left.size() >= 3;) {
        const std::size_t count = left.size();
        if (at == count)
            throw std::invalid_argument("the outline crosses itself");
        const glm::ivec3 ear(left[(at + count - 1) % count], left[at], left[(at + 1) % count]);
        if (isEar(ear)) {
            triangles.push_back(ear);
            // Erases the tip of the ear and starts over from the first corner, since the cut may
            // have turned others into ears.
            left.erase(left.begin() + std::exchange(at, 0));
        } else {
            ++at;
        }
    }
    return triangles;
}

// Moves each corner so that both its edges shift inward by `distance`. At a right angle the two
// normals are perpendicular and the divisor is 1, so the corner (0, 0) of a square moves to (0.1,
// 0.1) for a distance of 0.1. The floor of 0.25 limits how far a very sharp corner travels. Number
// and order of the points stay the same, which `MakePrism` relies on.
Outline Inset(const Outline& outline, float distance) {
    const auto inward = [](glm::vec2 edge) { return glm::vec2(Direction({-edge.y, edge.x, 0})); };
    Outline inset;
    for (std::size_t index = 0, count = outline.size(); index < count; ++index) {
        const glm::vec2 before = inward(outline[index] - outline[(index + count - 1) % count]);
        const glm::vec2 after = inward(outline[(index + 1) % count] - outline[index]);
        inset.push_back(outline[index] + (before + after) * distance / std::max(1 + glm::dot(before, after), 0.25f));
    }
    return inset;
}

// Needs two rows or more, as it divides by the index of the last. Three rows get 0, 0.5 and 1.
void SetProgressByRow(Shape& shape, int columns) {
    const int lastRow = static_cast<int>(shape.points.size()) / columns - 1;
    for (int index = 0; index < std::ssize(shape.points); ++index)
        shape.progress.push_back(static_cast<float>(index / columns) / lastRow);
}

/// The normal of the plane that the path bends in; for a straight path, the axis nearest to x that crosses it.
glm::vec3 AcrossPath(const std::vector<glm::vec3>& path) {
    glm::vec3 normal(0);
    for (std::size_t index = 2; index < path.size(); ++index)
        normal += glm::cross(path[index - 1] - path[0], path[index] - path[0]);
    if (glm::length(normal) > 1e-6f)
        return Direction(normal);
    // The fallback must not run along the path, or `MakeTube` would have nothing left after
    // projecting it. Hence up for a path close to the x axis.
    return std::abs(Direction(path[1] - path[0]).x) < 0.9f ? glm::vec3(1, 0, 0) : Up;
}

} // namespace

Shape MakeBox(glm::vec3 size, float bevel) {
    const glm::vec3 half = size / 2.0f;
    // A bevel beyond half the shortest side would push the rings past each other.
    bevel = std::min({bevel, half.x, half.y, half.z});
    Shape box;
    // Adds eight points, two per corner, set apart by `cut`. With a cut of 0 the two coincide,
    // which narrows the bevel at each corner to a triangle.
    const auto addRing = [&](float y, float inset, float cut) {
        const float x = half.x - inset, z = half.z - inset;
        for (const glm::vec2& corner : Outline{{x - cut, z},
                                               {x, z - cut},
                                               {x, cut - z},
                                               {x - cut, -z},
                                               {cut - x, -z},
                                               {-x, cut - z},
                                               {-x, z - cut},
                                               {cut - x, z}})
            box.points.emplace_back(corner.x, y, corner.y);
    };
    // For a size of 2 and a bevel of 0.1, the rings lie at y = -1, -0.9, 0.9 and 1, and the end
    // faces are 1.8 wide.
    addRing(-half.y, bevel, 0);
    addRing(bevel - half.y, 0, bevel);
    addRing(half.y - bevel, 0, bevel);
    addRing(half.y, bevel, 0);
    box.JoinRows(8, true);
    box.CapRows(8);
    for (Shape::Face& face : box.faces) {
        const glm::vec3 normal = glm::abs(Direction(box.AreaNormal(face)));
        // Flat sides look along an axis and get band 0, slanted bevels get 1. With no bevel, the
        // faces without area count as flat, because `Direction` gives up for them.
        face.band = std::max({normal.x, normal.y, normal.z}) < 0.99f;
    }
    return box;
}

Shape MakeLathe(const std::vector<Section>& sections, const Turning& turning) {
    const bool whole = turning.arc >= 360;
    // An arc that is not a full turn needs one more column than it has sides, for its far end.
    const int columns = turning.sides + !whole;
    const float step = glm::radians(turning.arc) / turning.sides;
    // The half step turns the middle of a side toward +z, so 4 sides put the columns at 45, 135,
    // 225 and 315 degrees. A partial arc is centred on +z: 180 degrees run from -90 to 90.
    const float start = whole ? step / 2 : -glm::radians(turning.arc) / 2;
    Shape lathe;
    for (const Section& section : sections)
        for (int column = 0; column < columns; ++column) {
            glm::vec2 out(std::sin(start + step * column), std::cos(start + step * column));
            // Dividing by the larger coordinate pushes the circle out to a square, so about (0.71,
            // 0.71) becomes (1, 1). `turning.square` blends between the two.
            out = glm::mix(out, out / std::max(std::abs(out.x), std::abs(out.y)), turning.square) * section.radius;
            lathe.points.emplace_back(out.x, section.y, out.y + section.z);
        }
    if (turning.open) {
        lathe.JoinRows(columns, whole);
        lathe.AddBackFaces();
        SetProgressByRow(lathe, columns);
    } else {
        // Wraps even for a partial arc, so that a wall from the last column to the first closes
        // the cut.
        lathe.JoinRows(columns, true);
        lathe.CapRows(columns);
        // Sections may run upward or downward, and the faces would look inward for one of the two.
        lathe.FaceOutward();
    }
    return lathe;
}

Shape MakeFacetedSphere(int detail) {
    constexpr int Around = 5;
    Shape sphere;
    // Starts from an icosahedron: ten points around the middle, in turn above and below it, then
    // the poles at indexes 10 and 11.
    for (int index = 0; index < 2 * Around; ++index)
        sphere.points.push_back(FromEuler({0, 36.0f * index, 0}) * Direction({0, index % 2 ? -1 : 1, 2}));
    sphere.points.insert(sphere.points.end(), {Up, -Up});
    for (int a = 0; a < 2 * Around; a += 2) {
        const int b = a + 1, c = (a + 2) % (2 * Around), d = c + 1;
        // Each step adds a triangle at the top pole, two in the belt and one at the bottom pole,
        // which makes 20 after five steps.
        sphere.faces.insert(sphere.faces.end(),
                            {{{2 * Around, a, c}}, {{a, b, c}}, {{c, b, d}}, {{2 * Around + 1, d, b}}});
    }
    // Pushes the midpoint out to the unit sphere. Neighbouring faces each add their own copy for a
    // shared edge, so points coincide there.
    const auto middle = [&](int from, int to) {
        sphere.points.push_back(Direction(sphere.points[from] + sphere.points[to]));
        return static_cast<int>(sphere.points.size()) - 1;
    };
    for (int pass = 0; pass < detail; ++pass)
        for (const Shape::Face& face : std::exchange(sphere.faces, {})) {
            const int a = face.corners[0], b = face.corners[1], c = face.corners[2];
            const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            sphere.faces.insert(sphere.faces.end(), {{{a, ab, ca}}, {{b, bc, ab}}, {{c, ca, bc}}, {{ab, bc, ca}}});
        }
    return sphere;
}

Shape MakePrism(Outline outline, float depth, float bevel, float edge) {
    MakeAnticlockwise(outline);
    const Outline inner = Inset(outline, bevel);
    const int count = static_cast<int>(outline.size());
    Shape prism;
    const auto addRing = [&](const Outline& ring, float z) {
        for (const glm::vec2& point : ring)
            prism.points.emplace_back(point, z);
    };
    // Rows run from back to front: the inset outline, the full one twice, `edge` apart, and the
    // inset one again. The slopes between them are the bevels.
    addRing(inner, -depth / 2);
    addRing(outline, -edge / 2);
    addRing(outline, edge / 2);
    addRing(inner, depth / 2);
    prism.JoinRows(count, true);
    for (Shape::Face& face : prism.faces)
        face.band = 1;
    // The triangles are found on the full outline but index the inset rings, which have the same
    // points in the same order. The back cap swaps two corners to look toward -z; the front cap
    // starts at the fourth ring, hence 3 * count.
    for (const glm::ivec3& cap : Triangulate(outline)) {
        prism.faces.push_back({{cap.x, cap.z, cap.y}});
        prism.faces.push_back({{cap.x + 3 * count, cap.y + 3 * count, cap.z + 3 * count}});
    }
    return prism;
}

Shape MakePatch(Outline outline) {
    MakeAnticlockwise(outline);
    Shape patch;
    for (const glm::vec2& point : outline)
        patch.points.emplace_back(point.x, 0, point.y);
    for (const glm::ivec3& triangle : Triangulate(outline))
        patch.faces.push_back({{triangle.x, triangle.z, triangle.y}});
    // Laying the outline's y along z mirrors it, so two corners are swapped to make the patch look
    // up.
    return patch;
}

// Runs a Catmull-Rom curve through all the points, so none of them is rounded off. Each stretch
// gives `steps` points and the final point is added once: 4 points with 8 steps give 25. There
// must be at least one point.
std::vector<glm::vec3> SmoothPath(const std::vector<glm::vec3>& points, int steps) {
    std::vector<glm::vec3> path;
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const glm::vec3 b = points[index], c = points[index + 1];
        // At either end the missing neighbour is made by extending the stretch in a straight line.
        const glm::vec3 a = index > 0 ? points[index - 1] : 2.0f * b - c;
        const glm::vec3 d = index + 2 < points.size() ? points[index + 2] : 2.0f * c - b;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            path.push_back(b + 0.5f * t *
                                   (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    path.push_back(points.back());
    return path;
}

// Needs a path of two points or more, since the share along it is divided by the last index.
Shape MakeTube(const std::vector<glm::vec3>& path, const std::vector<float>& radii, int sides, float flat) {
    const std::size_t last = path.size() - 1;
    glm::vec3 across = AcrossPath(path);
    Shape tube;
    for (std::size_t index = 0; index <= last; ++index) {
        // The direction at a point goes from its predecessor to its successor; the ends use the
        // one neighbour they have.
        const glm::vec3 along = Direction(path[std::min(index + 1, last)] - path[index - (index > 0)]);
        // Carries the previous ring's direction on and removes the part along the path, so that
        // the rings do not spin around the tube from one point to the next.
        across = Direction(across - along * glm::dot(across, along));
        const glm::vec3 beside = glm::cross(along, across);
        // The share counts path points, not distance, so unevenly spaced points stretch the radii
        // with them.
        const float radius = Gradient(radii, static_cast<float>(index) / last);
        for (int side = 0; side < sides; ++side) {
            const float angle = glm::two_pi<float>() * (side + 0.5f) / sides;
            // `flat` scales only the direction across the plane of the bend: 0.5 makes the tube
            // half as thick there.
            tube.points.push_back(path[index] + radius * (flat * std::cos(angle) * across + std::sin(angle) * beside));
        }
    }
    tube.JoinRows(sides, true);
    tube.CapRows(sides);
    SetProgressByRow(tube, sides);
    return tube;
}

Shape MakeSheet(const std::vector<std::vector<glm::vec3>>& rows) {
    const int columns = static_cast<int>(rows[0].size());
    Shape sheet;
    for (const auto& row : rows) {
        // Checked for each row before joining, as `JoinRows` finds points by index and would mix
        // up rows of different lengths.
        if (rows.size() < 2 || columns < 2 || std::ssize(row) != columns)
            throw std::invalid_argument("a sheet needs two or more rows, each of the same two or more points");
        sheet.points.insert(sheet.points.end(), row.begin(), row.end());
    }
    sheet.JoinRows(columns, false);
    // An open sheet can be seen from both sides. The back faces add no points, so the progress
    // below still fits.
    sheet.AddBackFaces();
    SetProgressByRow(sheet, columns);
    return sheet;
}

} // namespace Bake
