/*
 * Joins rows of points into faces, sets which way the faces look, and deforms the points in place.
 * `JoinRows` comes first, since capping and turning work on the faces that it adds. The
 * deformations change points only and leave the faces as they are.
 */
#include "bake/geometry/Shape.h"

#include "bake/language/Random.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <numeric>

namespace Bake {
namespace {

// Keeps the first corner in place: 0, 1, 2, 3 becomes 0, 3, 2, 1.
void TurnOver(Shape::Face& face) { std::reverse(face.corners.begin() + 1, face.corners.end()); }

/// Calls `deform(point, share of the height, bounds)` for each point.
void DeformByHeight(Shape& shape, auto deform) {
    // Measured once, before any point moves, so all shares refer to the undeformed shape. A flat
    // shape has no shares and stays as it is.
    const Bounds bounds = shape.Measure();
    if (bounds.Size().y > 0)
        for (glm::vec3& point : shape.points)
            point = deform(point, (point.y - bounds.min.y) / bounds.Size().y, bounds);
}

} // namespace

Bounds Shape::Measure() const {
    Bounds bounds;
    for (const glm::vec3& point : points)
        bounds.Add(point);
    return bounds;
}

// Adds up a fan of triangles from the first corner. Their signed areas cancel where the fan leaves
// a concave face, so the sum still holds.
glm::vec3 Shape::AreaNormal(const Face& face) const {
    const glm::vec3 first = points[face.corners[0]];
    glm::vec3 sum(0);
    for (std::size_t corner = 2; corner < face.corners.size(); ++corner)
        sum += glm::cross(points[face.corners[corner - 1]] - first, points[face.corners[corner]] - first);
    return sum;
}

// With 4 columns and `wraps`, the last quad of row 0 is 3, 0, 4, 7: the modulo leads back to the
// start of the row.
void Shape::JoinRows(int columns, bool wraps) {
    const int rows = static_cast<int>(points.size()) / columns;
    for (int row = 0; row + 1 < rows; ++row)
        for (int column = 0; column < columns - !wraps; ++column) {
            const int here = row * columns + column;
            const int next = row * columns + (column + 1) % columns;
            faces.push_back({{here, next, next + columns, here + columns}, row});
        }
}

// Needs the faces of `JoinRows`, whose last band the end cap takes over. The first cap runs
// backwards so that the two look in opposite directions: 3, 2, 1, 0 and 4, 5, 6, 7 for two rings
// of 4.
void Shape::CapRows(int columns) {
    const int count = static_cast<int>(points.size());
    Face first{std::vector<int>(columns), 0};
    Face last{std::vector<int>(columns), faces.back().band};
    std::iota(first.corners.rbegin(), first.corners.rend(), 0);
    std::iota(last.corners.begin(), last.corners.end(), count - columns);
    faces.insert(faces.end(), {first, last});
}

// Sums six times the signed volume, which is negative when the faces look inward. All faces turn
// together, so they must already agree with each other.
void Shape::FaceOutward() {
    const glm::vec3 center = Measure().Center();
    float volume = 0;
    for (const Face& face : faces)
        volume += glm::dot(points[face.corners[0]] - center, AreaNormal(face));
    if (volume < 0)
        std::ranges::for_each(faces, TurnOver);
}

void Shape::AddBackFaces() {
    // Loops over a copy, as the loop adds to `faces`. The new faces share the old points.
    for (Face face : std::vector(faces)) {
        TurnOver(face);
        faces.push_back(std::move(face));
    }
}

void Shape::Transform(const glm::mat4& matrix) {
    for (glm::vec3& point : points)
        point = TransformPoint(matrix, point);
    if (glm::determinant(matrix) < 0)
        std::ranges::for_each(faces, TurnOver);
}

void Shape::Taper(glm::vec2 top) {
    DeformByHeight(*this, [&](glm::vec3 point, float share, const Bounds&) {
        // With a `top.x` of 0.5, a point at half the height has its x scaled by 0.75.
        return point * glm::mix(glm::vec3(1), glm::vec3(top.x, 1, top.y), share);
    });
}

void Shape::Twist(float degrees) {
    DeformByHeight(*this, [&](glm::vec3 point, float share, const Bounds&) {
        return FromEuler({0, degrees * share, 0}) * point;
    });
}

void Shape::Bend(float degrees) {
    if (degrees == 0)
        return;
    DeformByHeight(*this, [&](glm::vec3 point, float share, const Bounds& bounds) {
        // The line x = z = 0 becomes an arc of the same length around this pivot: height 2 bent by
        // 90 degrees gives a radius of about 1.27. An angle of 0 would divide by zero, hence the
        // early return.
        const glm::vec3 pivot(0, bounds.min.y, bounds.Size().y / glm::radians(degrees));
        return pivot + FromEuler({degrees * share, 0, 0}) * glm::vec3(point.x, 0, point.z - pivot.z);
    });
}

void Shape::Roughen(float distance, glm::vec3 seed) {
    constexpr float BumpsAcross = 7;
    // Tied to the diagonal, so that small and large shapes get equally many bumps. The floor
    // covers a shape without size.
    const float frequency = BumpsAcross / std::max(glm::length(Measure().Size()), 1e-6f);
    for (glm::vec3& point : points) {
        // The shifted samples below give each axis its own noise.
        const glm::vec3 at = point * frequency + seed;
        point += 1.5f * distance * glm::vec3(Noise(at), Noise(at + 17.3f), Noise(at + 41.7f));
    }
}

} // namespace Bake
