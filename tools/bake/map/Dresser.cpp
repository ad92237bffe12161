/*
 * Fills a map with props as recipe commands ask. Each command reads its shared options into Props
 * and finds points, be it from a list, a grid or the walls. Place adds its props as told, while
 * the others send each point through Offer, which throws for the chance, respects earlier claims
 * and tries low models where the usual ones would hide the floor. Add records the prop with its
 * claim and barrier, so earlier commands limit later ones. All draws come from the interpreter's
 * dice, so their order shapes the map.
 */
#include "bake/map/Dresser.h"

#include "bake/map/Region.h"

#include <algorithm>

namespace Bake {
namespace {

/// A prop may hide a hero up to this height.
constexpr float KneeHeight = 0.45f;
/// How near a wall the middle of a hero can come.
constexpr float HeroRadius = 0.3f;

} // namespace

Dresser::Choice Dresser::ReadChoice(Call& call, std::string_view option) {
    Choice choice;
    // A model that is found twice is entered twice and is drawn twice as often.
    for (const std::string& name : call.GetSeveral<std::string>(option))
        for (const Output* output : m_Interpreter.Visible().FindModels(name))
            choice.push_back(&m_Models.Get(*output));
    return choice;
}

Dresser::Props Dresser::ReadProps(Call& call, float usualSpin) {
    // The values follow the order of the fields in Props, so both must change together.
    return {ReadChoice(call, "models"),      call.Find("low") ? ReadChoice(call, "low") : Choice(),
            call.Get("scale", glm::vec2(1)), call.Get("y", glm::vec2(0)),
            call.Get("turn", 0.0f),          call.Get("spin", usualSpin),
            call.Get("chance", 1.0f),        call.Get("clear", 0.0f),
            call.Get("solid", glm::vec2(0))};
}

// The choice must not be empty, as Below takes a remainder by its size. Braces evaluate from left
// to right, which fixes the order of the draws.
Placement Dresser::Draw(const Props& props, const Choice& choice, glm::vec2 point, float yaw) {
    Random& random = m_Interpreter.Dice();
    return {choice[random.Below(choice.size())], OnGround(point, random.Between(props.height)),
            yaw + props.yaw + random.Between(-props.spin, props.spin), random.Between(props.scale)};
}

bool Dresser::HidesFloor(const Placement& placement) const {
    const auto& vertices = placement.model->mesh.vertices;
    const glm::mat4 matrix = placement.Matrix();
    return std::ranges::any_of(vertices, [&](const Vertex& vertex) {
        // A hero may stand anywhere between a prop and the end of what its top covers.
        const glm::vec3 point = TransformPoint(matrix, vertex.position);
        // Goes down from the vertex in steps of 1: from a height of 2.75 it tests 2.3, 1.3 and
        // 0.3. Each is projected to the ground behind it, and one that lands over 0.3 inside the
        // floor is enough. Vertices below knee height are never tested.
        for (float y = point.y - KneeHeight; y > 0; y -= 1)
            if (m_Map.plan.WallDistance(BattleView::GroundBehind({point.x, y, point.z})) < -HeroRadius)
                return true;
        return false;
    });
}

void Dresser::Add(const Props& props, const Placement& placement) {
    const glm::vec2 point = FromAbove(placement.position);
    m_Map.props.push_back(placement);
    // Claims and barriers grow with the drawn scale. Without a clearance the prop leaves no claim.
    if (props.clearance > 0)
        m_Claims.push_back({point, props.clearance * placement.scale});
    if (props.solid.x > 0)
        m_Map.barriers.push_back({point, props.solid * placement.scale, placement.yaw});
}

void Dresser::Offer(const Props& props, glm::vec2 point, float yaw) {
    const auto isInTheWay = [&](const Claim& claim) {
        // The claim's radius is already scaled, but this prop's clearance is not, as its scale is
        // drawn later.
        return glm::distance(point, claim.center) < claim.radius + props.clearance;
    };
    // Between stays below 1, so a chance of 1 always passes and a chance of 0 never does. Props
    // without a clearance ignore the claims of others.
    if (m_Interpreter.Dice().Between(0, 1) >= props.chance ||
        (props.clearance > 0 && std::ranges::any_of(m_Claims, isInTheWay)))
        return;
    // If the low model hides the floor too, or there is none, the point stays empty.
    for (const Choice* choice : {&props.usual, &props.low}) {
        if (choice->empty())
            return;
        // Whatever lies far from the floor needs no closer look.
        const Placement placement = Draw(props, *choice, point, yaw);
        const Bounds bounds = placement.model->mesh.Measure();
        // A vertex covers ground up to 5.6 / 5.8 of its height behind it. Together with its
        // distance sideways this stays below 1.5 times the distance to the farthest corner of the
        // bounds, so a prop farther out than that cannot hide the floor.
        const float reach =
            glm::length(glm::max(bounds.max, -bounds.min)) * placement.scale * 1.5f + placement.position.y;
        if (m_Map.plan.WallDistance(point) > reach || !HidesFloor(placement))
            return Add(props, placement);
    }
}

void Dresser::ForEachCell(float size, const std::function<void(glm::vec2)>& visit) const {
    // Cells are counted from the origin of the map, so grids of equal size line up between
    // commands. An extent from -3.5 to 4 with size 2 has its centres at -3, -1, 1 and 3.
    const glm::ivec2 first(glm::floor(m_View.Extent().min / size)), end(glm::ceil(m_View.Extent().max / size));
    for (int z = first.y; z < end.y; ++z)
        for (int x = first.x; x < end.x; ++x)
            visit((glm::vec2(x, z) + 0.5f) * size);
}

void Dresser::Place(Call& call) {
    const Props props = ReadProps(call, 0);
    for (const glm::vec2& point : call.GetSeveral<glm::vec2>("at"))
        Add(props, Draw(props, props.usual, point, 0));
}

void Dresser::Scatter(Call& call) {
    // A spin of 180 either way lets props face any direction unless the recipe narrows it.
    const Props props = ReadProps(call, 180);
    const Region region(call, m_Map.plan, m_Interpreter.Dice());
    const float spacing = call.GetWithin("spacing", 0, 0.3f, 100);
    ForEachCell(spacing, [&](glm::vec2 point) {
        // Less than half a cell, so a point stays in its own: with a spacing of 2 it moves by at
        // most 0.84 along each axis. Region and view are tested after the move.
        point += 0.42f * spacing * glm::vec2(m_Interpreter.Dice().InCube());
        if (region.Distance(point) < 0 && IsInView(point))
            Offer(props, point, 0);
    });
}

void Dresser::Tile(Call& call) {
    const Props props = ReadProps(call, 0);
    const Region region(call, m_Map.plan, m_Interpreter.Dice());
    const int turns = call.GetCount("turns", 4, 1, 4);
    ForEachCell(call.GetWithin("spacing", 0, 0.3f, 100), [&](glm::vec2 point) {
        // With 4 turns the yaw is 0, 90, 180 or 270; with 1 it is always 0.
        if (region.Distance(point) < 0 && IsInView(point))
            Offer(props, point, 360.0f / turns * m_Interpreter.Dice().Below(turns));
    });
}

void Dresser::Line(Call& call) {
    const Props props = ReadProps(call, 0);
    const Region region(call, m_Map.plan, m_Interpreter.Dice());
    const bool onCorners = call.Get("corners", false), fitted = call.Get("fit", false);
    const float spacing = onCorners ? 0 : call.GetWithin("spacing", 0, 0.3f, 100);
    const glm::vec2 offset = call.Get("offset", glm::vec2(0));
    const auto offer = [&](glm::vec2 point, glm::vec2 along) {
        // A quarter turn from the wall's direction: along (1, 0) gives (0, 1). A positive offset
        // moves the prop the opposite way, and the region is tested on the wall itself, before
        // that.
        const glm::vec2 inward(-along.y, along.x);
        if (region.Distance(point) < 0)
            Offer(props, point - inward * m_Interpreter.Dice().Between(offset), YawToward(inward));
    };
    for (const Polyline& loop : m_Map.walls) {
        // Carries over from edge to edge, which keeps the spacing even around corners. With a
        // spacing of 2, an edge of length 4.5 gets pieces at 1 and 3, and the next edge starts at
        // 0.5.
        float next = spacing / 2;
        for (std::size_t corner = 0; corner < loop.size(); ++corner) {
            const glm::vec2 from = loop[corner], to = loop[(corner + 1) % loop.size()],
                            along = glm::normalize(to - from);
            const float length = glm::distance(from, to);
            if (onCorners) {
                // Takes the corner at the end of each edge, so each comes once, and faces midway
                // between its two edges.
                offer(to, glm::normalize(along + glm::normalize(loop[(corner + 2) % loop.size()] - to)));
            } else if (fitted) {
                // The first and the last piece end at the corners, and those between overlap as needed.
                const float count = std::ceil(length / spacing - 0.15f), inset = std::min(spacing, length) / 2;
                // With a spacing of 2, a length of 4.2 gets two pieces, at 1 and 3.2, since a gap
                // of up to 0.15 of a piece is accepted. A length of 4.5 gets three, at 1, 2.25 and
                // 3.5. A single piece goes in the middle.
                for (float piece = 0; piece < count; ++piece)
                    offer(from + along * glm::mix(inset, length - inset, count > 1 ? piece / (count - 1) : 0.5f),
                          along);
            } else {
                for (; next < length; next += spacing)
                    offer(from + along * next, along);
                next -= length;
            }
        }
    }
}

} // namespace Bake
