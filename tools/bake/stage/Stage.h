/// What a `stage` statement says: its zones, and who and what waits in each.
#pragma once

#include "bake/stage/Terrain.h"

#include <nlohmann/json.hpp>

#include <deque>

namespace Bake {

/// Monsters of one kind that appear together, facing the entrance.
struct Group {
    enum class Shape { Circle, Row };

    int monster = 0;
    std::string grade;
    int count = 1;
    Shape shape = Shape::Circle;
    Spot spot;
    /// From the middle to the outermost.
    float spread = 0;

    /// Where the game will put them.
    Polyline Places() const;
};

struct Wave {
    /// Seconds after the wave before it is down; in a boss fight, after the fight began.
    float delay = 0;
    std::vector<Group> groups;
};

struct Fight {
    std::vector<Wave> waves;
    /// How far the hero walks in before it begins.
    float depth = 0;
    /// A gate closes behind the hero.
    bool shut = false;
    /// A gate bars the way on until it is won.
    bool gated = false;
    /// Winning it ends the stage.
    bool isFinal = false;
};

struct Prop {
    std::string source;
    Spot spot;
    /// The template's parameters.
    nlohmann::json settings;
};

struct Zone {
    Terrain terrain;
    /// By the name of their site.
    std::map<std::string, Fight> fights;
    /// Dialogue ids, by the name of the site that they come before; the first site's opens the zone.
    std::map<std::string, int> talks;
    std::vector<Prop> props;

    const Fight* FightAt(const Site& site) const;
    /// Its last fight ends the stage, so it has no exit.
    bool IsFinal() const;
    glm::vec2 Exit() const;
};

struct Stage {
    /// Both count from 1.
    int chapter = 0, number = 0;
    std::deque<Zone> zones;
};

} // namespace Bake
