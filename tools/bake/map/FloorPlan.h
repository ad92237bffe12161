/// Where one can walk on a map. Points are (x, z).
#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace Bake {

using Polyline = std::vector<glm::vec2>;

inline glm::vec3 OnGround(glm::vec2 point, float y = 0) { return {point.x, y, point.y}; }
inline glm::vec2 FromAbove(glm::vec3 point) { return {point.x, point.z}; }
inline float YawToward(glm::vec2 direction) { return glm::degrees(std::atan2(direction.x, direction.y)); }
inline glm::vec2 RightOf(glm::vec2 direction) { return {direction.y, -direction.x}; }

float DistanceToPath(glm::vec2 point, const Polyline& path);

struct Rectangle {
    glm::vec2 min, max;

    Rectangle Grown(float margin) const { return {min - margin, max + margin}; }
    glm::vec2 Size() const { return max - min; }
};

class FloorPlan {
public:
    /// A box with round corners about one point, or a band along several.
    struct Area {
        Polyline path;
        glm::vec2 halfSize;
        float rounding = 0;
        bool hole = false;

        /// To its edge; negative inside.
        float Distance(glm::vec2 point) const;
    };

    void Add(Area area) { m_Areas.push_back(std::move(area)); }
    void AddTrail(Polyline path) { m_Trails.push_back(std::move(path)); }
    /// Lets the walls wander by up to this distance.
    void SetWobble(float distance) { m_Wobble = distance; }

    bool IsEmpty() const { return m_Areas.empty(); }
    Rectangle Extent() const;
    /// To the nearest wall; negative where one can walk.
    float WallDistance(glm::vec2 point) const;
    /// To the middle of the nearest trail.
    float TrailDistance(glm::vec2 point) const;

    /// Closed loops of few corners, with the floor on their left.
    std::vector<Polyline> TraceWalls() const;

private:
    std::vector<Area> m_Areas;
    std::vector<Polyline> m_Trails;
    float m_Wobble = 0;
};

} // namespace Bake
