/*
 * Samples a map's ways in small steps and measures from the samples to the walls, to find where
 * gates, trigger lines and props fit. The constructor first checks that the ways are passable and
 * throws if one is not. GateOf and Threshold then build on Walk, Arrival and Across, while IsFree
 * weighs the map's room against the ground claimed so far, so its answer depends on which claims
 * came before.
 */
#include "bake/stage/Terrain.h"

#include <algorithm>

namespace Bake {
namespace {

constexpr float Step = 0.1f;
/// A gate's collider reaches this far to each side, and must end inside the walls.
constexpr float GateReach = 4;
constexpr float WidestGate = 5.6f;
/// From the middle of a way to safely beyond its wall.
constexpr float WayMargin = 3.2f;

} // namespace

// The rest of a step carries over a corner, so spacing is measured along the whole path. With a
// step of 1 and legs of 2.5 and 2, spots fall at 0, 1 and 2, then at 0.5 and 1.5. The path's end
// gets no spot, and a leg without length adds none, so its undefined heading is never used.
std::vector<Spot> Walk(const Polyline& path, float step) {
    std::vector<Spot> spots;
    float next = 0;
    for (std::size_t corner = 1; corner < path.size(); ++corner) {
        const glm::vec2 from = path[corner - 1], heading = glm::normalize(path[corner] - from);
        const float length = glm::distance(from, path[corner]);
        for (; next < length; next += step)
            spots.push_back({from + heading * next, heading});
        next -= length;
    }
    return spots;
}

Terrain::Terrain(Map map) : m_Map(std::move(map)) {
    std::ranges::copy_if(m_Map.sites, std::back_inserter(m_Route), [](const Site& site) { return !site.isNook; });
    if (m_Route.size() < 2)
        throw std::invalid_argument(Name() + " needs a site to start in and one to go to");
    // Nooks are checked too, though they are not on the route.
    for (const Site& site : m_Map.sites)
        for (const Spot& spot : Walk(site.way, Step))
            if (RoomAt(spot.point) < 1)
                throw std::invalid_argument("something blocks the way to " + site.name + " in " + Name());
}

const Site& Terrain::Find(const std::string& name) const {
    const auto found = std::ranges::find(m_Map.sites, name, &Site::name);
    if (found == m_Map.sites.end() || found->way.empty())
        throw std::invalid_argument(Name() + " has no way to a site " + name);
    return *found;
}

// Needs a way of at least two points.
glm::vec2 Terrain::Arrival(const Site& site) { return glm::normalize(site.Center() - site.way[site.way.size() - 2]); }

glm::vec2 Terrain::PointIn(const Site& site, glm::vec2 share) {
    const glm::vec2 ahead = Arrival(site);
    return site.Center() + (RightOf(ahead) * share.x + ahead * share.y) * site.floor.halfSize;
}

Spot Terrain::GateOf(const Site& site) const {
    std::vector<Spot> spots = Walk(site.way, Step);
    // Keeps spots where the floor is narrow, both ends of the collider lie off free ground, and
    // the way already runs within about 2.5 degrees of its last leg. With walls 2.5 to each side,
    // the ends at 4 are well inside them.
    std::erase_if(spots, [&](const Spot& spot) {
        const glm::vec2 side = RightOf(spot.heading) * GateReach;
        return Across(spot).width > WidestGate || RoomAt(spot.point + side) > 0 || RoomAt(spot.point - side) > 0 ||
               glm::dot(spot.heading, Arrival(site)) < 0.999f;
    });
    if (spots.empty())
        throw std::invalid_argument("the way to " + site.name + " in " + Name() + " has no stretch that fits a gate");
    return spots[spots.size() / 2];
}

float Terrain::Reach(glm::vec2 from, glm::vec2 direction) const {
    float reach = 0;
    // Counts whole steps, so the result may overshoot the wall by up to one. Barriers do not stop
    // it.
    while (FloorAround(from + direction * reach) > 0)
        reach += Step;
    return reach;
}

Crossing Terrain::Across(Spot spot) const {
    const glm::vec2 side = RightOf(spot.heading);
    const float right = Reach(spot.point, side), left = Reach(spot.point, -side);
    // With 3 free to the right and 1 to the left, the middle moves 1 to the right and the width is
    // 4.
    return {{spot.point + side * (right - left) / 2.0f, spot.heading}, left + right};
}

Crossing Terrain::Threshold(const Site& site, float depth) const {
    const glm::vec2 ahead = Arrival(site);
    float entrance = 0;
    // Backs out from the centre against the arrival, so the entrance ends up negative.
    while (site.floor.Distance(site.Center() + ahead * entrance) < 0)
        entrance -= Step;

    float along = entrance + depth;
    // A way out that leaves sideways could let someone slip past the line, so the line moves
    // forward of it. With the entrance at -5 and a depth of 2 it would lie at -3; a way out level
    // with the centre pulls it back to -3.2.
    for (const Site& next : m_Map.sites)
        if (!next.way.empty() && next.way.front() == site.Center())
            for (const Spot& spot : Walk({next.way[0], next.way[1]}, Step))
                if (site.floor.Distance(spot.point) > 0)
                    along = std::min(along, glm::dot(spot.point - site.Center(), ahead) - WayMargin);
    return Across({site.Center() + ahead * along, ahead});
}

float Terrain::RoomAt(glm::vec2 point) const {
    float room = FloorAround(point);
    // A barrier counts as a circle over its diagonal, whichever way it is turned: a size of (3, 4)
    // takes a radius of 2.5.
    for (const Barrier& barrier : m_Map.barriers)
        room = std::min(room, glm::distance(point, barrier.center) - glm::length(barrier.size) / 2);
    return room;
}

float Terrain::WayDistance(glm::vec2 point) const {
    float distance = std::numeric_limits<float>::max();
    for (const Site& site : m_Map.sites)
        if (!site.way.empty())
            distance = std::min(distance, DistanceToPath(point, site.way));
    return distance;
}

bool Terrain::IsFree(glm::vec2 point, float radius) const {
    // Discs that just touch do not collide.
    return RoomAt(point) >= radius && std::ranges::none_of(m_Claims, [&](const Disc& claim) {
               return glm::distance(point, claim.center) < claim.radius + radius;
           });
}

} // namespace Bake
