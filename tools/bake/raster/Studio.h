/// Takes pictures of meshes on the CPU, lit much as the game lights them.
#pragma once

#include "bake/geometry/Mesh.h"
#include "bake/raster/Image.h"

#include <functional>
#include <optional>

namespace Bake {

struct Camera {
    glm::vec3 position;
    glm::vec3 target;
    float fieldOfView = 25; ///< Vertical, in degrees.
};

struct Lighting {
    glm::vec3 towardSun = Direction({-0.45f, 0.75f, -0.48f});
    glm::vec3 sun{1, 0.92f, 0.76f};
    float sunIntensity = 0.8f;
    glm::vec3 ambient{0.42f, 0.42f, 0.48f};
    glm::vec3 sky{0.36f, 0.45f, 0.6f}; ///< Reaches a surface as far as it faces up.
    glm::vec3 fog;
    glm::vec2 fogRange{1e6f, 2e6f};
    std::optional<glm::vec3> fogAbove; ///< The sky's colour overhead; without it the sky is the fog's colour.
};

class Studio {
public:
    struct Finish {
        float rim = 0;
        bool translucent = false; ///< Unlit, and blended by the vertices' alpha.
    };

    /// Each pixel is averaged from `oversampling` squared samples.
    Studio(glm::ivec2 size, int oversampling, const Camera& camera, const Lighting& lighting);

    /// A light from above the camera's shoulder, for looking at one model.
    static Lighting KeyLightFor(const Camera& camera);

    void SetLightMap(std::function<glm::vec3(glm::vec3)> factorAt) { m_LightMap = std::move(factorAt); }
    void Draw(const Mesh& mesh, const Finish& finish, const glm::mat4& transform = glm::mat4(1));
    /// Of those drawn so far, whichever way they face.
    std::size_t TrianglesInView() const { return m_TrianglesInView; }
    /// Clear where nothing was drawn.
    Image Develop() const { return m_Image.Shrunk(m_Oversampling); }

private:
    void DrawClipped(const std::array<Vertex, 3>& triangle, const Finish& finish);
    void Fill(const Vertex& a, const Vertex& b, const Vertex& c, const Finish& finish);
    glm::vec4 Shade(const Vertex& surface, const Finish& finish) const;
    glm::vec2 Project(glm::vec3 point) const;
    bool IsInView(glm::vec3 point) const;
    float DepthOf(glm::vec3 point) const { return glm::dot(point - m_Eye, m_Axes[2]); }

    int m_Oversampling;
    Image m_Image;
    std::vector<float> m_Nearness;
    glm::vec3 m_Eye;
    glm::mat3 m_Axes; ///< Right, up and forward.
    float m_FocalLength;
    Lighting m_Lighting;
    std::size_t m_TrianglesInView = 0;
    std::function<glm::vec3(glm::vec3)> m_LightMap;
};

} // namespace Bake
