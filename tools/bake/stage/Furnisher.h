/// Finds places in a zone for monsters and props, so that none is in a wall, on the route or on another.
#pragma once

#include "bake/language/Random.h"
#include "bake/stage/Stage.h"

namespace Bake {

/// Throws std::invalid_argument where there is no room.
class Furnisher {
public:
    Furnisher(Zone& zone, Random& random) : m_Zone(zone), m_Terrain(zone.terrain), m_Random(random) {}

    /// Draws the group toward the site's middle until each monster has `room` between it and the walls.
    Group Settle(const Group& group, const Site& site, float room);

    /// In heaps along the walls.
    void AddCrates(const Site& site, int count);
    /// At the back of a nook, or else by a wall.
    void AddChest(const Site& site, Prop chest);
    /// Lengths of wall that face the camera, to fight around.
    void AddWalls(const Site& site, int count, const Prop& wall);
    /// Strewn over the floor.
    void AddTraps(const Site& site, int count, const Prop& trap);
    /// Rows across the way in, each leaving a gap on the other side.
    void AddTrapRows(const Site& site, int rows, const Prop& trap);

private:
    glm::vec2 Search(const Site& site, const std::function<bool(glm::vec2)>& suits);
    glm::vec2 SearchByAWall(const Site& site, float radius);
    void Add(Prop prop, Spot spot, float radius);

    Zone& m_Zone;
    Terrain& m_Terrain;
    Random& m_Random;
};

} // namespace Bake
