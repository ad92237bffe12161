/*
 * Renders triangles in software. Draw places the vertices in the world and drops triangles that
 * face away, DrawClipped cuts the rest at the near plane, and Fill projects them and tests each
 * sample for depth before Shade colours it. Picture and depths build up from one Draw to the next,
 * so translucent meshes belong after the opaque ones behind them. A light map affects only what is
 * drawn after it is set.
 */
#include "bake/raster/Studio.h"

#include "bake/raster/Rasterize.h"

#include <glm/gtc/quaternion.hpp>

namespace Bake {
namespace {

// Projection divides by depth, so nothing at or behind this distance may reach it.
constexpr float NearPlane = 0.1f;
/// How far sunlight reaches around the edge of a shape.
constexpr float Wrap = 0.25f;
/// A wall takes the light of the floor before it, and what stands high takes little of it.
constexpr float LightMapReach = 0.35f;
constexpr glm::vec2 LightMapHeights(1, 3.5f);
constexpr glm::vec3 RimColor(0.6f, 0.75f, 1);

Vertex Weigh(const Vertex& a, const Vertex& b, const Vertex& c, glm::vec3 weights) {
    const auto sum = [&](auto member) { return a.*member * weights.x + b.*member * weights.y + c.*member * weights.z; };
    return {sum(&Vertex::position), sum(&Vertex::normal), sum(&Vertex::color), sum(&Vertex::glow)};
}

glm::mat3 AxesOf(const Camera& camera) {
    const glm::vec3 forward = Direction(camera.target - camera.position);
    // Looking almost straight up or down, Up would be parallel to the view and give no sideways
    // axis, so z stands in.
    const glm::vec3 right = Direction(glm::cross(std::abs(forward.y) < 0.9999f ? Up : glm::vec3(0, 0, 1), forward));
    return {right, glm::cross(forward, right), forward};
}

} // namespace

// The members after the picture are sized from it, so it must stay declared before them. Nearness
// starts at 0, which means infinitely far. The focal length is in samples: a height of 1000 and a
// field of view of 25 degrees give about 2255.
Studio::Studio(glm::ivec2 size, int oversampling, const Camera& camera, const Lighting& lighting)
    : m_Oversampling(oversampling), m_Image(size * oversampling),
      m_Nearness(static_cast<std::size_t>(m_Image.Size().x) * m_Image.Size().y), m_Eye(camera.position),
      m_Axes(AxesOf(camera)), m_FocalLength(m_Image.Size().y / (2 * std::tan(glm::radians(camera.fieldOfView) / 2))),
      m_Lighting(lighting) {}

Lighting Studio::KeyLightFor(const Camera& camera) {
    // The offset is in the camera's own axes: to the left, up and back toward the viewer.
    return {Direction(AxesOf(camera) * glm::vec3(-0.5f, 0.65f, -0.6f))};
}

glm::vec2 Studio::Project(glm::vec3 point) const {
    // A vector on the left of a matrix is multiplied by its transpose, which here turns world axes
    // into camera axes. Below, y is negated because rows count downward.
    const glm::vec3 seen = (point - m_Eye) * m_Axes;
    return glm::vec2(m_Image.Size()) / 2.0f + glm::vec2(seen.x, -seen.y) * m_FocalLength / seen.z;
}

bool Studio::IsInView(glm::vec3 point) const {
    // Depth is tested first, as a point behind the camera could project into the picture. The
    // clamp leaves a point unchanged only if it lies inside.
    return DepthOf(point) > NearPlane &&
           Project(point) == glm::clamp(Project(point), glm::vec2(0), glm::vec2(m_Image.Size()));
}

void Studio::Draw(const Mesh& mesh, const Finish& finish, const glm::mat4& transform) {
    std::vector<Vertex> placed = mesh.vertices;
    for (Vertex& vertex : placed) {
        vertex.position = TransformPoint(transform, vertex.position);
        vertex.normal = Direction(glm::mat3(transform) * vertex.normal);
    }
    for (const glm::uvec3& triangle : mesh.triangles) {
        const Vertex &a = placed[triangle.x], &b = placed[triangle.y], &c = placed[triangle.z];
        // A triangle is counted by its first corner alone, and before the test for its facing.
        m_TrianglesInView += IsInView(a.position);
        if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), m_Eye - a.position) > 0)
            DrawClipped({a, b, c}, finish);
    }
}

void Studio::DrawClipped(const std::array<Vertex, 3>& triangle, const Finish& finish) {
    // One plane cuts a triangle into at most four corners, so the array cannot overflow.
    std::array<Vertex, 4> kept;
    int count = 0;
    for (int corner = 0; corner < 3; ++corner) {
        const Vertex &from = triangle[corner], &to = triangle[(corner + 1) % 3];
        const float fromDepth = DepthOf(from.position) - NearPlane, toDepth = DepthOf(to.position) - NearPlane;
        if (fromDepth > 0)
            kept[count++] = from;
        // Adds the point where the edge meets the plane: depths of 3 and -1 beyond it give weights
        // 0.25 and 0.75. The third vertex has no weight.
        if ((fromDepth > 0) != (toDepth > 0))
            kept[count++] = Weigh(from, to, to, glm::vec3(-toDepth, fromDepth, 0) / (fromDepth - toDepth));
    }
    for (int corner = 2; corner < count; ++corner)
        Fill(kept[0], kept[corner - 1], kept[corner], finish);
}

void Studio::Fill(const Vertex& a, const Vertex& b, const Vertex& c, const Finish& finish) {
    // The inverse of depth changes evenly across the screen, which depth itself does not.
    const glm::vec3 nearness = 1.0f / glm::vec3(DepthOf(a.position), DepthOf(b.position), DepthOf(c.position));
    Rasterize(Project(a.position), Project(b.position), Project(c.position), m_Image.Size(),
              [&](int x, int y, glm::vec3 weights) {
                  const float here = glm::dot(weights, nearness);
                  float& nearest = m_Nearness[y * m_Image.Size().x + x];
                  // Greater means closer. At equal depth the earlier surface stays.
                  if (here <= nearest)
                      return;
                  if (!finish.translucent)
                      nearest = here;
                  // Dividing by the blended nearness corrects for perspective: midway on screen
                  // between corners at depths 1 and 3, the weights are 0.75 and 0.25.
                  m_Image.Blend(x, y, Shade(Weigh(a, b, c, weights * nearness / here), finish));
              });
}

glm::vec4 Studio::Shade(const Vertex& surface, const Finish& finish) const {
    if (finish.translucent)
        return surface.color;
    const glm::vec3 normal = Direction(surface.normal);
    // Light fades out past the edge: a surface side-on to the sun still gets 0.2, and one at a
    // cosine of -0.25 gets none.
    const float sunlit = std::max((glm::dot(normal, m_Lighting.towardSun) + Wrap) / (1 + Wrap), 0.0f);
    // Lights add up as the squares of their colours.
    glm::vec3 light =
        glm::sqrt(m_Lighting.ambient * m_Lighting.ambient + m_Lighting.sky * m_Lighting.sky * (0.5f + 0.5f * normal.y) +
                  m_Lighting.sun * m_Lighting.sun * m_Lighting.sunIntensity * sunlit);
    // The map counts in full up to the lower height and by a quarter from the upper one.
    if (m_LightMap)
        light *= glm::mix(m_LightMap(surface.position + normal * LightMapReach), glm::vec3(1),
                          0.75f * glm::smoothstep(LightMapHeights.x, LightMapHeights.y, surface.position.y));
    // Runs from 0 where the surface faces the eye to 1 at its outline; the cube below keeps the
    // rim narrow.
    const float grazing = 1 - std::abs(glm::dot(normal, Direction(m_Eye - surface.position)));
    const glm::vec3 lit = glm::vec3(surface.color) * glm::mix(light, glm::vec3(1.1f), surface.glow) +
                          finish.rim * grazing * grazing * grazing * RimColor;
    const glm::vec2 range = m_Lighting.fogRange;
    const float fog = glm::clamp((DepthOf(surface.position) - range.x) / (range.y - range.x), 0.0f, 1.0f);
    return {glm::mix(glm::min(lit, 1.0f), m_Lighting.fog, fog), 1};
}

} // namespace Bake
