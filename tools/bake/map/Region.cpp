/*
 * Measures how far a point lies outside a region built from the conditions that a call gives. Each
 * condition yields a distance that is negative inside, and Distance keeps the largest, so a point
 * is inside only where all of them hold. The start value of -1000 lets the first condition win.
 */
#include "bake/map/Region.h"

namespace Bake {
namespace {

constexpr float Far = 1e3f;

/// One number means "up to that far".
std::optional<glm::vec2> ReadBand(Call& call, std::string_view name) {
    const Value* value = call.Find(name);
    if (value && value->IsNumber())
        return glm::vec2(-Far, value->Number());
    return call.GetIfGiven<glm::vec2>(name);
}

// Negative within the band: for a band of 1 to 3, a distance of 2 gives -1 and one of 5 gives 2.
float OutsideBand(float distance, glm::vec2 band) { return std::max(band.x - distance, distance - band.y); }

} // namespace

Region::Region(Call& call, const FloorPlan& plan, Random& random)
    : m_Plan(&plan), m_Wall(ReadBand(call, "wall")), m_Trail(ReadBand(call, "trail")),
      m_Center(call.GetIfGiven<glm::vec2>("near")), m_Within(ReadBand(call, "within").value_or(glm::vec2(-Far, 1))),
      m_PatchSize(call.Get("patches", 0.0f)), m_Cover(call.Get("cover", 0.4f)), m_Ragged(call.Get("ragged", 0.0f)),
      m_Seed(call.Get("pattern", std::floor(random.Between(0, 1000)))) {}

float Region::Distance(glm::vec2 point) const {
    float distance = -Far;
    if (m_Wall)
        distance = std::max(distance, OutsideBand(m_Plan->WallDistance(point), *m_Wall));
    if (m_Trail)
        distance = std::max(distance, OutsideBand(m_Plan->TrailDistance(point), *m_Trail));
    if (m_Center)
        distance = std::max(distance, OutsideBand(glm::distance(point, *m_Center), m_Within));
    if (m_PatchSize > 0) {
        // Turned, so that the noise's grid does not show as streaks along the axes.
        const glm::vec2 turned = glm::mat2(0.8f, 0.6f, -0.6f, 0.8f) * point / m_PatchSize;
        // More cover lowers the value and so grows the patches: 0.5 shifts the noise by 0, the
        // default 0.4 by +0.14. The last factor turns noise units back into map units.
        distance = std::max(distance, (Noise(OnGround(turned, m_Seed)) - 1.4f * (m_Cover - 0.5f)) * m_PatchSize);
    }
    return m_Ragged > 0 ? distance + m_Ragged * Noise(OnGround(point * 0.9f, -m_Seed - 1)) : distance;
}

} // namespace Bake
