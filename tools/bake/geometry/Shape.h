/// Points joined into polygons: a solid or a surface before it is coloured and cut into triangles.
#pragma once

#include "bake/geometry/Mesh.h"

namespace Bake {

struct Shape {
    struct Face {
        std::vector<int> corners;
        int band = 0; ///< Which stretch of a lathe, tube or sheet it lies in; 1 on the bevels of a box or prism.
    };

    std::vector<glm::vec3> points;
    /// For each point, how far it lies along the shape, from 0 to 1. Where it is empty, height serves.
    std::vector<float> progress;
    std::vector<Face> faces;

    Bounds Measure() const;
    /// Its length is twice the face's area.
    glm::vec3 AreaNormal(const Face& face) const;

    /// Joins rows of `columns` points with quads. `wraps` closes each row into a ring.
    void JoinRows(int columns, bool wraps);
    /// Closes the first and the last ring.
    void CapRows(int columns);
    /// Turns a closed shape right side out.
    void FaceOutward();
    void AddBackFaces();

    /// Keeps the front on the outside under a mirroring matrix too.
    void Transform(const glm::mat4& matrix);
    /// Scales x and z by a factor that goes from 1 at the bottom to `top`.
    void Taper(glm::vec2 top);
    void Twist(float degrees);
    /// Curls the upright shape toward +z.
    void Bend(float degrees);
    /// Moves each point by noise; points that coincide stay together.
    void Roughen(float distance, glm::vec3 seed);
};

} // namespace Bake
