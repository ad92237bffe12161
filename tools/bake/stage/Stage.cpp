/*
 * Works out where a group's monsters stand, and answers from the route's last site whether a zone
 * is final and where its exit lies.
 */
#include "bake/stage/Stage.h"

namespace Bake {

Polyline Group::Places() const {
    const glm::vec2 right = RightOf(spot.heading);
    Polyline places;
    for (int index = 0; index < count; ++index) {
        const float angle = glm::radians(360.0f * index / count);
        // Pairs step outward from the middle: 4 monsters stand at -0.5, 0.5, -1 and 1 times the
        // spread. `index / 2` must stay a whole-number division, or the two of a pair would differ
        // in distance.
        const float aside = (index % 2 == 0 ? -2.0f : 2.0f) * (index / 2 + 1) / count;
        places.push_back(spot.point + spread * (shape == Shape::Row
                                                    ? right * aside
                                                    : spot.heading * std::cos(angle) + right * std::sin(angle)));
    }
    return places;
}

const Fight* Zone::FightAt(const Site& site) const {
    const auto found = fights.find(site.name);
    return found == fights.end() ? nullptr : &found->second;
}

bool Zone::IsFinal() const {
    const Fight* last = FightAt(terrain.Route().back());
    return last && last->isFinal;
}

glm::vec2 Zone::Exit() const {
    constexpr float FromTheWall = 2;
    const Site& last = terrain.Route().back();
    return last.Center() + glm::vec2(0, last.floor.halfSize.y - FromTheWall);
}

} // namespace Bake
