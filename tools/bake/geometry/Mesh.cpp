/*
 * Measures meshes and builds the unit vectors, rotations and matrices that shapes are made and
 * placed with.
 */
#include "bake/geometry/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Bake {

// Without vertices the result stays inverted, with min above max.
Bounds Mesh::Measure() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices)
        bounds.Add(vertex.position);
    return bounds;
}

glm::vec3 Direction(glm::vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : Up;
}

glm::quat FromEuler(glm::vec3 degrees) {
    const glm::vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Up) * glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, glm::vec3(0, 0, 1));
}

glm::mat4 Compose(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
    // The rightmost factor meets the point first: scale, then rotation, then translation.
    return glm::scale(glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation), scale);
}

} // namespace Bake
