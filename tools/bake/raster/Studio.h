/// Takes pictures of meshes on the CPU, lit much as the game lights them.
#pragma once

#include "bake/geometry/Mesh.h"
#include "bake/raster/Image.h"

#include <functional>

namespace Bake {

struct Camera {
    glm::vec3 position;
    glm::vec3 target;
    float fieldOfView = 25; ///< Vertical, in degrees.
};

/// Amounts of light, which add up; a colour is multiplied by the square root of their sum.
struct Lighting {
    glm::vec3 towardSun = Direction({-0.45f, 0.8f, -0.4f});
    glm::vec3 sun{0.8f, 0.74f, 0.61f};
    glm::vec3 ambient{0.18f, 0.18f, 0.23f};
    glm::vec3 sky{0.13f, 0.2f, 0.36f}; ///< Reaches a surface as far as it faces up.
    glm::vec3 fog;
    glm::vec2 fogRange{1e6f, 2e6f};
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
    /// Clear where nothing was drawn.
    Image Develop() const { return m_Image.Shrunk(m_Oversampling); }

private:
    void DrawClipped(const std::array<Vertex, 3>& triangle, const Finish& finish);
    void Fill(const Vertex& a, const Vertex& b, const Vertex& c, const Finish& finish);
    glm::vec4 Shade(const Vertex& surface, const Finish& finish) const;
    float DepthOf(glm::vec3 point) const { return glm::dot(point - m_Eye, m_Axes[2]); }

    int m_Oversampling;
    Image m_Image;
    std::vector<float> m_Nearness;
    glm::vec3 m_Eye;
    glm::mat3 m_Axes; ///< Right, up and forward.
    float m_FocalLength;
    Lighting m_Lighting;
    std::function<glm::vec3(glm::vec3)> m_LightMap;
};

} // namespace Bake
