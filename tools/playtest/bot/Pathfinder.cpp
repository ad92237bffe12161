/*
 * Runs an A* search over a grid laid around the start, with linecasts against the physics world in
 * place of a map. Find spreads from cell to cell wherever IsClear lets a body through, then
 * follows the cameFrom links back from the end. IsClear is built from five IsInSight rays, each
 * cast at waist height between flattened points.
 */
#include "playtest/bot/Pathfinder.h"

#include "core/Layer.h"
#include "engine/physics/Physics.h"

#include <map>
#include <queue>

namespace Playtest::Pathfinder {

using namespace Engine;

namespace {

constexpr float CellSize = 0.75f;
constexpr float HalfWidth = 0.33f;
constexpr Vec3 Waist{0, 0.4f, 0};
/// The way may end this far from the goal, which can lie against a wall.
constexpr float NearEnough = 1.5f;
// At 0.75 a side, 8000 cells cover about 4500 square units; a search that grows past that gives
// up.
constexpr std::size_t MostCells = 8000;

constexpr LayerMask Obstacles = LayerMask::Of(Quoril::Layer::MapCol) | LayerMask::Of(Quoril::Layer::Box) |
                                LayerMask::Of(Quoril::Layer::TreasureBox);

/// Counted from where the search starts.
using Cell = std::pair<int, int>;

struct Visit {
    float cost;
    Cell cameFrom;
};

} // namespace

bool IsInSight(Vec3 from, Vec3 to) {
    return !Physics::Linecast(Flat(from) + Waist, Flat(to) + Waist, Obstacles, RayTargets::Solids);
}

bool IsClear(Vec3 from, Vec3 to) {
    // Walking along +z, ahead is (0, 0, 0.33) and side is (0.33, 0, 0).
    const Vec3 ahead = Normalized(Flat(to - from)) * HalfWidth;
    const Vec3 side{ahead.z, 0, -ahead.x};
    // The outer rays spread from the centre first, since a ray that starts inside a wall does not see it.
    return IsInSight(from, to + ahead) && IsInSight(from, to + side) && IsInSight(from, to - side) &&
           IsInSight(from + side, to + side) && IsInSight(from - side, to - side);
}

std::vector<Vec3> Find(Vec3 from, Vec3 goal) {
    const auto pointOf = [from](Cell cell) { return Flat(from) + Vec3(cell.first, 0, cell.second) * CellSize; };
    // The start is its own predecessor, which is where the walk back stops. It is not put into the
    // way.
    std::map<Cell, Visit> visits{{Cell(), {0, Cell()}}};
    using Candidate = std::pair<float, Cell>;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    for (open.push({0, Cell()}); !open.empty() && visits.size() < MostCells;) {
        const Cell cell = open.top().second;
        open.pop();
        const Vec3 here = pointOf(cell);
        if (Distance(here, Flat(goal)) < NearEnough && IsInSight(here, goal)) {
            std::vector<Vec3> way{goal};
            for (Cell step = cell; step != Cell(); step = visits[step].cameFrom)
                way.push_back(pointOf(step));
            return way;
        }
        for (int neighbour = 0; neighbour < 9; ++neighbour) {
            // Neighbour 5 is the offset (1, 0); 4 is the cell itself, which the cost test below
            // turns away.
            const Cell next{cell.first + neighbour % 3 - 1, cell.second + neighbour / 3 - 1};
            const float cost = visits[cell].cost + Distance(here, pointOf(next));
            const auto known = visits.find(next);
            // The slack keeps rounding from reopening cells, and the rays come last because they
            // cost the most.
            if ((known != visits.end() && known->second.cost <= cost + 0.01f) || !IsClear(here, pointOf(next)))
                continue;
            visits[next] = {cost, cell};
            open.push({cost + Distance(pointOf(next), Flat(goal)), next});
        }
    }
    return {};
}

} // namespace Playtest::Pathfinder
