/// A map as a stage sees it: where on its route gates and triggers belong, and where there is room for more.
#pragma once

#include "bake/map/Map.h"

namespace Bake {

/// A place and the direction that something faces there.
struct Spot {
    glm::vec2 point{0};
    glm::vec2 heading{0, 1};
};

/// A line from wall to wall, square to its spot's heading.
struct Crossing {
    Spot middle;
    float width = 0;
};

/// What it cannot find, it reports by throwing std::invalid_argument.
class Terrain {
public:
    explicit Terrain(Map map);

    const std::string& Name() const { return m_Map.name; }
    /// From the start to the end, without the nooks.
    const std::vector<Site>& Route() const { return m_Route; }
    const Site& Find(const std::string& name) const;

    /// In a site, with x to the right and y ahead of one who walks in, both from -1 to 1.
    static glm::vec2 PointIn(const Site& site, glm::vec2 share);
    static glm::vec2 Arrival(const Site& site);

    /// The middle of the narrow part of the way into a site.
    Spot GateOf(const Site& site) const;
    Crossing Across(Spot spot) const;
    /// What nobody can pass the site without crossing, as near to `depth` behind its entrance as its way out allows.
    Crossing Threshold(const Site& site, float depth) const;

    /// To the nearest wall; negative off the floor.
    float FloorAround(glm::vec2 point) const { return -m_Map.plan.WallDistance(point); }
    /// The same, but barriers count too.
    float RoomAt(glm::vec2 point) const;
    /// To the middle of the nearest way.
    float WayDistance(glm::vec2 point) const;

    /// Claimed ground is kept from later props.
    void Claim(glm::vec2 point, float radius) { m_Claims.push_back({point, radius}); }
    bool IsFree(glm::vec2 point, float radius) const;

private:
    struct Disc {
        glm::vec2 center;
        float radius;
    };

    /// How far the floor goes on from a point.
    float Reach(glm::vec2 from, glm::vec2 direction) const;

    Map m_Map;
    std::vector<Site> m_Route;
    std::vector<Disc> m_Claims;
};

/// Spots along a path, `step` apart and heading along it.
std::vector<Spot> Walk(const Polyline& path, float step);

} // namespace Bake
