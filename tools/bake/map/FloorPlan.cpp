/*
 * Describes the floor as one signed distance, negative where one can walk, and turns it into
 * closed wall loops. WallDistance merges the areas in the order they were added. WallTracer
 * samples it on a grid, links the crossings of neighbouring triangles, and TakeLoops follows these
 * links and thins out the corners. The sign decides which nodes count as floor and which way the
 * loops run.
 */
#include "bake/map/FloorPlan.h"

#include "bake/language/Random.h"

#include <algorithm>
#include <map>
#include <span>

namespace Bake {
namespace {

constexpr float Far = 1e4f;
constexpr float TraceCell = 0.2f;
constexpr float WallTolerance = 0.16f;

float DistanceToSegment(glm::vec2 point, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 along = to - from;
    // The tiny addend keeps a segment of no length from dividing by zero: the share is then 0, and
    // the distance is that to its one point.
    const float share = glm::clamp(glm::dot(point - from, along) / (glm::dot(along, along) + 1e-12f), 0.0f, 1.0f);
    return glm::distance(point, from + along * share);
}

/// Keeps the first point and those that stray from the chord, but not the last.
void Simplify(std::span<const glm::vec2> points, Polyline& kept) {
    const auto stray = [&](glm::vec2 point) { return DistanceToSegment(point, points.front(), points.back()); };
    const auto farthest = std::ranges::max_element(points, {}, stray);
    // The ends lie on the chord, so a point that strays too far is between them, both halves are
    // shorter and the recursion ends. The split point closes the first half and opens the second,
    // yet is kept once.
    if (stray(*farthest) <= WallTolerance)
        return kept.push_back(points.front());
    Simplify({points.begin(), farthest + 1}, kept);
    Simplify({farthest, points.end()}, kept);
}

Polyline SimplifyLoop(Polyline loop) {
    // Starting at an outermost point puts the seam on a corner.
    std::rotate(loop.begin(), std::ranges::min_element(loop, {}, [](glm::vec2 point) { return point.x + point.y; }),
                loop.end());
    // With equal ends the chord has no length, so the first split falls at the point farthest from
    // the seam.
    loop.push_back(loop.front());
    Polyline kept;
    Simplify(loop, kept);
    return kept;
}

/// Follows the walls through a grid of triangles.
class WallTracer {
public:
    // The margin keeps the grid's border off the floor, so that loops close within it. A span of
    // 10.1 gets 50 + 2 nodes, the last at 10.2.
    explicit WallTracer(const FloorPlan& plan)
        : m_Area(plan.Extent().Grown(1.03f)), m_Size(glm::ivec2(m_Area.Size() / TraceCell) + 2) {
        for (int node = 0; node < m_Size.x * m_Size.y; ++node)
            m_Distances.push_back(plan.WallDistance(PlaceOf(node)));
        for (int y = 0; y + 1 < m_Size.y; ++y)
            for (int x = 0; x + 1 < m_Size.x; ++x) {
                const int node = y * m_Size.x + x, opposite = node + m_Size.x + 1;
                Cross({node, node + 1, opposite});
                Cross({node, opposite, opposite - 1});
            }
    }

    std::vector<Polyline> TakeLoops() {
        std::vector<Polyline> loops;
        while (!m_Next.empty()) {
            Polyline loop;
            // Taking each link out ends the walk when it comes back to its start, and leaves the
            // other loops for the next round.
            for (auto link = m_Next.extract(m_Next.begin()); link; link = m_Next.extract(link.mapped())) {
                const auto [inside, outside] = link.key();
                // Distances of -0.05 and 0.15 put the wall at 0.25 of the edge. The signs differ,
                // so the divisor is never zero.
                const float share = m_Distances[inside] / (m_Distances[inside] - m_Distances[outside]);
                loop.push_back(glm::mix(PlaceOf(inside), PlaceOf(outside), share));
            }
            if (loop = SimplifyLoop(loop); loop.size() > 2)
                loops.push_back(std::move(loop));
        }
        return loops;
    }

private:
    /// A grid edge that a wall crosses: its node on the floor, and the one beyond.
    using Crossing = std::pair<int, int>;

    glm::vec2 PlaceOf(int node) const { return m_Area.min + glm::vec2(node % m_Size.x, node / m_Size.x) * TraceCell; }

    // Triangles share one turning sense, so the edge that one enters by is the edge its neighbour
    // leaves by, and the links join into loops.
    void Cross(glm::ivec3 triangle) {
        Crossing leaving, entering;
        for (int corner = 0; corner < 3; ++corner) {
            const int from = triangle[corner], to = triangle[(corner + 1) % 3];
            if (m_Distances[from] < 0 && m_Distances[to] >= 0)
                leaving = {from, to};
            else if (m_Distances[from] >= 0 && m_Distances[to] < 0)
                entering = {to, from};
        }
        // Without a crossing both pairs are still zero and equal, and nothing is linked.
        if (leaving != entering)
            m_Next[leaving] = entering;
    }

    Rectangle m_Area;
    glm::ivec2 m_Size;
    std::vector<float> m_Distances;
    std::map<Crossing, Crossing> m_Next;
};

} // namespace

float DistanceToPath(glm::vec2 point, const Polyline& path) {
    float nearest = glm::distance(point, path[0]);
    for (std::size_t index = 1; index < path.size(); ++index)
        nearest = std::min(nearest, DistanceToSegment(point, path[index - 1], path[index]));
    return nearest;
}

float FloorPlan::Area::Distance(glm::vec2 point) const {
    if (path.size() > 1)
        return DistanceToPath(point, path) - halfSize.x;
    const float radius = std::min({rounding, halfSize.x, halfSize.y});
    // With half sizes 3 and 2 and rounding 1, a point 5 to the side gives (3, -1), hence 3 + 0 - 1
    // = 2.
    const glm::vec2 beyond = glm::abs(point - path[0]) - halfSize + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

Rectangle FloorPlan::Extent() const {
    // Without areas this stays inside out, so callers must test IsEmpty before they rely on the
    // size.
    Rectangle extent{glm::vec2(Far), glm::vec2(-Far)};
    for (const Area& area : m_Areas)
        for (const glm::vec2& point : area.path)
            extent = {glm::min(extent.min, point - area.halfSize), glm::max(extent.max, point + area.halfSize)};
    return extent.Grown(m_Wobble);
}

// A hole cuts only the areas added before it, and a later area can fill it again. Where the floor
// gives -3 and a hole -1, the result is 1: no floor.
float FloorPlan::WallDistance(glm::vec2 point) const {
    constexpr float WobbleLength = 3.1f;
    float distance = Far;
    for (const Area& area : m_Areas)
        distance = area.hole ? std::max(distance, -area.Distance(point)) : std::min(distance, area.Distance(point));
    return m_Wobble > 0 ? distance + m_Wobble * Noise(OnGround(point / WobbleLength)) : distance;
}

float FloorPlan::TrailDistance(glm::vec2 point) const {
    float distance = Far;
    for (const Polyline& trail : m_Trails)
        distance = std::min(distance, DistanceToPath(point, trail));
    return distance;
}

std::vector<Polyline> FloorPlan::TraceWalls() const { return WallTracer(*this).TakeLoops(); }

} // namespace Bake
