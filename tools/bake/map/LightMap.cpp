/*
 * Bakes a picture of how much light reaches each spot of the ground. The Illuminator first gathers
 * lights and casters, then renders them into depth maps toward the sun and parts of the sky, and
 * FactorAt combines these with noise, gloom and point lights. LightMap runs it for each texel and
 * stores half the factor, which its own FactorAt doubles again on reading.
 */
#include "bake/map/LightMap.h"

#include "bake/language/Random.h"
#include "bake/raster/DepthMap.h"

namespace Bake {
namespace {

constexpr float TexelsPerUnit = 4;
/// Beyond this distance from the walls there is only gloom, which the picture's edge carries on outward.
constexpr float Reach = 6;
constexpr float TallestCaster = 8;
/// Grass and pebbles cast nothing that a texel could show.
constexpr float LowestCaster = 0.3f;
constexpr int SkyDirections = 14;
/// Coarse steps halve the file, and hide under the ground's own colours.
constexpr float Levels = 255.0f / 2;

class Illuminator {
public:
    // The casters must be complete before the first Cast, which draws them all. They are pointers
    // into the map's props, so the map has to outlive this object.
    Illuminator(const Map& map, const Rectangle& area) : m_Map(map), m_Area(area), m_Lights(map.lights) {
        for (const Placement& prop : map.props) {
            for (const PointLight& light : prop.model->lights)
                m_Lights.push_back({TransformPoint(prop.Matrix(), light.position), light.color, light.range});
            if (map.plan.WallDistance(FromAbove(prop.position)) < Reach + 1 &&
                prop.position.y + prop.model->mesh.Measure().max.y * prop.scale > LowestCaster)
                m_Casters.push_back(&prop);
        }
        m_Sun = Cast(map.lighting.towardSun, 0.1f);
        // The upper part of a sphere's directions, down to 25 degrees above the horizon.
        for (int index = 0; index < SkyDirections; ++index)
            m_Sky.push_back(Cast(SpreadDirection(index, SkyDirections * 7 / 2), 0.2f));
    }

    glm::vec3 FactorAt(glm::vec2 point) const {
        const Shading& shading = m_Map.shading;
        // Zero on the floor, one half at 2.5 beyond the walls and 1 from 5 on, where the costly
        // cover tests are skipped. The picture reaches at least one unit farther, so its edge is
        // plain gloom.
        const float remoteness = glm::smoothstep(0.0f, Reach - 1, m_Map.plan.WallDistance(point));
        if (remoteness >= 1)
            return shading.gloom;
        // The larger cover counts, not the sum, so leaves don't darken a spot twice that a prop
        // already shades.
        glm::vec3 factor = glm::mix(shading.open, shading.open * shading.shadow,
                                    std::max(SunCover(point), shading.dapple * LeafCover(point)));
        // With occlusion 0.7 and the whole sky covered, a red shadow of 0.62 leaves 0.3 + 0.7 *
        // 0.372, about 0.56.
        factor *= glm::mix(glm::vec3(1), 0.6f * shading.shadow, shading.occlusion * SkyCover(point));
        factor *= 1 + shading.clouds * Noise(OnGround(point / 4.3f, 5));
        factor = glm::mix(factor, shading.gloom, remoteness);
        for (const PointLight& light : m_Lights) {
            // Measured on the ground plane, so a light's height has no effect. Halfway to its
            // range a light adds a quarter of its colour.
            const float nearness = std::max(1 - glm::distance(point, FromAbove(light.position)) / light.range, 0.0f);
            factor += light.color * nearness * glm::smoothstep(0.0f, 1.0f, nearness) * (1 - remoteness);
        }
        return factor;
    }

private:
    DepthMap Cast(glm::vec3 towardLight, float cell) const {
        DepthMap depths(towardLight, {OnGround(m_Area.min), OnGround(m_Area.max, TallestCaster)}, cell);
        for (const Placement* prop : m_Casters)
            depths.Add(prop->model->mesh, prop->Matrix());
        return depths;
    }

    // Nine samples around the point soften the edge in steps of a ninth. They lie slightly above
    // the ground.
    float SunCover(glm::vec2 point) const {
        constexpr float Softness = 0.13f;
        float covered = 0;
        for (int z = -1; z <= 1; ++z)
            for (int x = -1; x <= 1; ++x)
                covered += m_Sun->CoverDistance(OnGround(point + glm::vec2(x, z) * Softness, 0.05f)) > 0;
        return covered / 9;
    }

    float LeafCover(glm::vec2 point) const {
        // Rises from 0 at 4.5 inside the walls to 1 at them. There, noise above -0.25 already
        // brings some shade; farther in it takes more than 0.3.
        const float nearWall = glm::smoothstep(-4.5f, 0.0f, m_Map.plan.WallDistance(point));
        const glm::vec2 turned = glm::mat2(0.8f, 0.6f, -0.6f, 0.8f) * point;
        const float leaves = Noise(OnGround(turned / 2.6f, 11)) + 0.5f * Noise(OnGround(turned * 1.5f, 23));
        return glm::smoothstep(0.3f, 0.6f, leaves + 0.55f * nearWall);
    }

    float SkyCover(glm::vec2 point) const {
        float covered = 0;
        for (const DepthMap& depths : m_Sky)
            covered += depths.CoverDistance(OnGround(point, 0.05f)) > 0;
        return covered / SkyDirections;
    }

    const Map& m_Map;
    Rectangle m_Area;
    std::vector<PointLight> m_Lights;
    std::vector<const Placement*> m_Casters;
    std::optional<DepthMap> m_Sun;
    std::vector<DepthMap> m_Sky;
};

} // namespace

LightMap::LightMap(const Map& map) {
    const Rectangle wanted = map.plan.Extent().Grown(Reach);
    // Whole units make a whole number of texels: -10.3 to 10.3 becomes -11 to 11, or 88 texels.
    m_Area = {glm::floor(wanted.min), glm::ceil(wanted.max)};
    m_Picture = Image(m_Area.Size() * TexelsPerUnit);
    const Illuminator illuminator(map, m_Area);
    for (int y = 0; y < m_Picture.Size().y; ++y)
        for (int x = 0; x < m_Picture.Size().x; ++x) {
            // The centre of the texel; rows run from the largest z down.
            const glm::vec2 point =
                glm::vec2(m_Area.min.x, m_Area.max.y) + glm::vec2(x + 0.5f, -y - 0.5f) / TexelsPerUnit;
            // Halving makes room for factors up to 2, and brighter ones are cut off. A factor of 1
            // becomes 64 / 127.5, which is 128 of 255.
            m_Picture.At(x, y) = {glm::min(glm::round(illuminator.FactorAt(point) / 2.0f * Levels) / Levels, 1.0f), 1};
        }
}

glm::vec3 LightMap::FactorAt(glm::vec3 point) const {
    return 2.0f * m_Picture.Sample(glm::vec2(point.x - m_Area.min.x, m_Area.max.y - point.z) / m_Area.Size());
}

} // namespace Bake
