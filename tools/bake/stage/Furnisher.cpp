/*
 * Places monsters and props on a zone's terrain and claims the ground they take. Claims are kept
 * in the terrain itself, so later searches respect them even through another furnisher, and what
 * is placed first has the widest choice. The random searches share one generator, so a change to
 * one call shifts the outcome of later ones. Monsters go back to the caller as a moved group,
 * while props are appended to the zone by `Add`.
 */
#include "bake/stage/Furnisher.h"

#include <algorithm>

namespace Bake {
namespace {

constexpr float MonsterRadius = 0.4f, CrateRadius = 0.42f, ChestRadius = 0.7f, TrapRadius = 0.9f;
/// Whoever walks straight from one way point to the next needs this much to either side.
constexpr float RouteMargin = 1.3f;
constexpr glm::vec2 TowardCamera{0, -1};

} // namespace

Group Furnisher::Settle(const Group& group, const Site& site, float room) {
    const auto fits = [&](glm::vec2 place) {
        return m_Terrain.FloorAround(place) >= room && m_Terrain.RoomAt(place) >= MonsterRadius;
    };
    // The wished place comes first, then others on the line through the site's middle; 1.1 tries a
    // little farther out before the group is drawn in closely. At a share of 0.9, a group 4 from
    // the middle with a spread of 2 stands at 3.6 with a spread of 1.8.
    for (const float share : {1.0f, 0.9f, 1.1f, 0.8f, 0.7f, 0.6f, 0.5f}) {
        Group moved = group;
        moved.spot.point = glm::mix(site.Center(), group.spot.point, share);
        moved.spread *= share;
        const Polyline places = moved.Places();
        // All places are tested before one is claimed, so a failed try leaves no claims behind and
        // a group is not refused because of its own members.
        if (std::ranges::all_of(places, fits)) {
            for (const glm::vec2& place : places)
                m_Terrain.Claim(place, MonsterRadius);
            return moved;
        }
    }
    throw std::invalid_argument("site " + site.name + " of " + m_Terrain.Name() + " has no room for these monsters");
}

glm::vec2 Furnisher::Search(const Site& site, const std::function<bool(glm::vec2)>& suits) {
    constexpr int Attempts = 4000;
    // Points are drawn around the middle and dropped until one lies on the floor and suits. The
    // limit turns a crowded site into an error instead of an endless loop.
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const glm::vec2 point = site.Center() + glm::vec2(m_Random.InCube()) * site.floor.halfSize;
        if (site.floor.Distance(point) < 0 && suits(point))
            return point;
    }
    throw std::invalid_argument("site " + site.name + " of " + m_Terrain.Name() + " has no room for all its props");
}

glm::vec2 Furnisher::SearchByAWall(const Site& site, float radius) {
    // Bushes and rubble reach a little over the walls.
    constexpr float Nearest = 0.25f, Farthest = 0.6f;
    return Search(site, [&](glm::vec2 point) {
        // A crate of radius 0.42 asks for 0.42 + 0.25 = 0.67 of free ground, less than 0.42 + 0.6
        // = 1.02 inside the floor's edge.
        return m_Terrain.IsFree(point, radius + Nearest) && site.floor.Distance(point) > -radius - Farthest &&
               m_Terrain.WayDistance(point) > (site.isNook ? 1 : 2) * RouteMargin;
    });
}

void Furnisher::Add(Prop prop, Spot spot, float radius) {
    prop.spot = spot;
    m_Terrain.Claim(spot.point, radius);
    m_Zone.props.push_back(std::move(prop));
}

void Furnisher::AddCrates(const Site& site, int count) {
    constexpr int LargestHeap = 3;
    constexpr float HeapRadius = 1.05f;
    glm::vec2 heap;
    for (int index = 0; index < count; ++index) {
        const auto isOnTheHeap = [&](glm::vec2 point) {
            return glm::distance(point, heap) < HeapRadius && m_Terrain.IsFree(point, CrateRadius);
        };
        // Every third crate starts a heap: 7 crates make heaps of 3, 3 and 1. `isOnTheHeap` holds
        // `heap` by reference, so it sees each new one, and index 0 sets it before it is first
        // read.
        const glm::vec2 point =
            index % LargestHeap == 0 ? heap = SearchByAWall(site, CrateRadius) : Search(site, isOnTheHeap);
        Add({"Crate"}, {point, {m_Random.Between(-0.5f, 0.5f), 1}}, CrateRadius);
    }
}

void Furnisher::AddChest(const Site& site, Prop chest) {
    const glm::vec2 point = site.isNook ? Terrain::PointIn(site, {0, 0.4f}) : SearchByAWall(site, ChestRadius);
    Add(std::move(chest), {point, TowardCamera}, ChestRadius);
}

void Furnisher::AddWalls(const Site& site, int count, const Prop& wall) {
    // A wall is tested along its own line but claims more: 1.5 + 0.75 = 2.25 both before and
    // behind it.
    constexpr float HalfLength = 2, Margin = 0.75f, Stride = 0.5f, Shadow = 1.5f;
    const auto along = [](glm::vec2 middle) {
        // The extra half stride keeps the far end among the spots if the strides add up to
        // slightly more than the length.
        return Walk({middle - glm::vec2(HalfLength, 0), middle + glm::vec2(HalfLength + Stride / 2, 0)}, Stride);
    };
    const auto isClear = [&](const Spot& spot) {
        return m_Terrain.IsFree(spot.point, Margin) && m_Terrain.WayDistance(spot.point) > RouteMargin;
    };
    for (int index = 0; index < count; ++index) {
        const glm::vec2 middle =
            Search(site, [&](glm::vec2 point) { return std::ranges::all_of(along(point), isClear); });
        // What stands close behind it could not be seen.
        for (const Spot& spot : along(middle))
            for (const float behind : {-Shadow, 0.0f, Shadow})
                m_Terrain.Claim(spot.point + glm::vec2(0, behind), Margin);
        Add(wall, {middle}, Margin);
    }
}

void Furnisher::AddTraps(const Site& site, int count, const Prop& trap) {
    const auto isOpen = [&](glm::vec2 point) {
        return m_Terrain.IsFree(point, TrapRadius) && m_Terrain.RoomAt(point) > 1.5f * TrapRadius &&
               m_Terrain.WayDistance(point) > RouteMargin;
    };
    // Each trap claims twice its radius, which keeps the next ones well apart from it.
    for (int index = 0; index < count; ++index)
        Add(trap, {Search(site, isOpen)}, 2 * TrapRadius);
}

void Furnisher::AddTrapRows(const Site& site, int rows, const Prop& trap) {
    constexpr float Stride = 3, FromAGate = 1.1f, WidestWay = 7.5f;
    // Offsets of a row's two traps. With a radius of 0.9 they cover -2.2 to 1.15 across the way,
    // so the gap lies beyond 1.15.
    constexpr float Plates[]{-1.3f, 0.25f};
    const std::optional gate = site.isNook ? std::nullopt : std::optional(m_Terrain.GateOf(site).point);
    std::optional<glm::vec2> last;
    // From the site backward, so that the traps lie next to what they guard.
    for (const Spot& spot : Walk({site.way.rbegin(), site.way.rend()}, 0.1f)) {
        const auto isNear = [&](std::optional<glm::vec2> point, float distance) {
            return point && glm::distance(*point, spot.point) < distance;
        };
        if (isNear(last, Stride) || isNear(gate, FromAGate) || site.floor.Distance(spot.point) < 0 ||
            m_Terrain.Across(spot).width > WidestWay)
            continue;
        // `rows` counts down as rows are laid, so its parity flips and the gap changes sides from
        // row to row. It must start at 1 or more, or the loop cannot end in the return.
        const glm::vec2 side = RightOf(spot.heading) * (rows % 2 == 0 ? 1.0f : -1.0f);
        for (const float aside : Plates)
            Add(trap, {spot.point + side * aside, spot.heading}, TrapRadius);
        last = spot.point;
        if (--rows == 0)
            return;
    }
    throw std::invalid_argument("the way to " + site.name + " in " + m_Terrain.Name() + " is too short for its traps");
}

} // namespace Bake
