/*
 * Cuts a shape's faces into triangles and adds them to a mesh with normals, colours and joints.
 * Normals first gathers the face normals that meet at each point; AppendShape then builds a vertex
 * for each corner from At, ColorOf and Skin, and reuses one that matches. The random source is
 * drawn from once a face, so the order of faces and of calls affects the result.
 */
#include "bake/model/Surface.h"

#include "bake/geometry/Solids.h"

#include <map>

namespace Bake {
namespace {

constexpr float UpwardFacing = 0.72f;
constexpr float NoArea = 1e-9f;

/// Equal for points that coincide but for rounding.
std::array<long, 3> Snapped(glm::vec3 point) {
    // The grid step is 0.0001: 0.50001 and 0.50004 both give 5000, but 0.50006 gives 5001.
    return {std::lround(point.x * 1e4f), std::lround(point.y * 1e4f), std::lround(point.z * 1e4f)};
}

// Binds the vertex to the nearest bone of the chain, measured at rest, and splits the weight by
// how far along it lies: halfway gives 0.5 to both joints. The chain must not be empty. With a
// single joint the loop is skipped and the skeleton is not read, so an empty one will do.
void Skin(Vertex& vertex, const std::vector<int>& chain, const Skeleton& skeleton) {
    vertex.joints = glm::u8vec2(chain[0]);
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t link = 1; link < chain.size(); ++link) {
        const glm::vec3 from = skeleton.Joints()[chain[link - 1]].position;
        const glm::vec3 bone = skeleton.Joints()[chain[link]].position - from;
        const float share =
            glm::clamp(glm::dot(vertex.position - from, bone) / (glm::dot(bone, bone) + NoArea), 0.0f, 1.0f);
        if (const float distance = glm::distance(vertex.position, from + bone * share); distance < nearest) {
            nearest = distance;
            vertex.joints = {chain[link - 1], chain[link]};
            vertex.secondWeight = share;
        }
    }
}

/// Gives each corner the mean normal of the faces around it that are nearly level with its own.
class Normals {
public:
    Normals(const Shape& shape, float degrees) : m_Cosine(std::cos(glm::radians(degrees))) {
        // At zero degrees nothing is gathered, and At falls back on the face's own normal, which
        // gives flat shading.
        if (degrees > 0)
            for (const Shape::Face& face : shape.faces)
                if (const glm::vec3 normal = shape.AreaNormal(face); glm::length(normal) > NoArea)
                    for (const int corner : face.corners)
                        m_Around[Snapped(shape.points[corner])].push_back(Direction(normal));
    }

    glm::vec3 At(glm::vec3 point, glm::vec3 faceNormal) {
        glm::vec3 sum(0);
        for (const glm::vec3& other : m_Around[Snapped(point)])
            if (glm::dot(other, faceNormal) >= m_Cosine)
                sum += other;
        return sum == glm::vec3(0) ? faceNormal : Direction(sum);
    }

private:
    float m_Cosine;
    std::map<std::array<long, 3>, std::vector<glm::vec3>> m_Around;
};

// The top colour wins over bands, and bands over the gradient. It applies within about 44 degrees
// of straight up, judged by the face's normal and not the smoothed one, so a face is never split.
// Bands wrap round: with three, band 4 takes colour 1.
glm::vec4 ColorOf(const Surface& surface, int band, glm::vec3 normal, float progress) {
    if (surface.top && normal.y > UpwardFacing)
        return *surface.top;
    return surface.bands.empty() ? Gradient(surface.colors, progress) : surface.bands[band % surface.bands.size()];
}

} // namespace

void AppendShape(Mesh& mesh, const Shape& shape, const Surface& surface, const Skeleton& skeleton, Random& random) {
    Normals normals(shape, surface.smooth);
    std::map<std::array<std::array<long, 3>, 3>, unsigned> welded;
    for (const Shape::Face& face : shape.faces) {
        const glm::vec3 normal = Direction(shape.AreaNormal(face));
        const float brightness = 1 + random.Between(-surface.vary, surface.vary);
        const auto addVertex = [&](int corner) {
            Vertex vertex{shape.points[corner]};
            vertex.normal = Direction(glm::mix(normals.At(vertex.position, normal), Up, surface.lift));
            vertex.color =
                ColorOf(surface, face.band, normal, shape.progress[corner]) * glm::vec4(glm::vec3(brightness), 1);
            vertex.glow = surface.glow;
            Skin(vertex, surface.joints, skeleton);
            // Glow and joints need no place in the key: one is the same for the whole call and the
            // others follow from the position. The map starts empty, so vertices are not shared
            // with shapes added earlier.
            const auto [entry, isNew] = welded.try_emplace(
                {Snapped(vertex.position), Snapped(vertex.normal), Snapped(vertex.color)}, mesh.vertices.size());
            if (isNew)
                mesh.vertices.push_back(vertex);
            return entry->second;
        };
        // A fan from the first corner: four corners give (0, 1, 2) and (0, 2, 3). The area is
        // tested before addVertex runs, so a dropped triangle leaves no stray vertices.
        for (std::size_t corner = 2; corner < face.corners.size(); ++corner) {
            const int a = face.corners[0], b = face.corners[corner - 1], c = face.corners[corner];
            if (glm::length(shape.AreaNormal({{a, b, c}})) > NoArea)
                mesh.triangles.push_back(glm::uvec3{addVertex(a), addVertex(b), addVertex(c)});
        }
    }
}

} // namespace Bake
