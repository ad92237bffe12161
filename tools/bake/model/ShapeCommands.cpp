/*
 * Turns the options of a recipe's shape call into arguments for the geometry makers. Lathe,
 * Cylinder, Cone and Ball come down to a stack of sections for MakeLathe and share ReadTurning,
 * while Ball and Rock are stretched to their radii at the end. Callers reach the functions through
 * the table that ShapeCommands returns.
 */
#include "bake/model/ShapeCommands.h"

#include "bake/geometry/Solids.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Bake {
namespace {

constexpr int MostSides = 128;

Shape Scaled(Shape shape, glm::vec3 scale) {
    shape.Transform(glm::scale(glm::mat4(1), scale));
    return shape;
}

Turning ReadTurning(Call& call) {
    return {call.GetCount("sides", 8, 2, MostSides), call.GetWithin("arc", 360, 1, 360), call.Get("square", 0.0f),
            call.Get("open", false)};
}

Shape Lathe(Call& call) {
    std::vector<Section> sections;
    for (const Value& row : call.Need("profile").Items()) {
        const std::vector<float> numbers = row.AsSeveral<float>();
        if (numbers.size() < 2 || numbers.size() > 4)
            throw std::invalid_argument("a lathe's row is (radius, y), or (x radius, y, z radius, z shift)");
        // The z radius falls back on the first number: row (2, 5) gives height 5 with radii 2 and
        // 2, while (2, 5, 1) gives radii 2 and 1.
        sections.push_back(
            {numbers[1], {numbers[0], numbers[numbers.size() > 2 ? 2 : 0]}, numbers.size() > 3 ? numbers[3] : 0});
    }
    if (sections.size() < 2)
        throw std::invalid_argument("a lathe needs two rows or more");
    return MakeLathe(sections, ReadTurning(call));
}

// The side runs from bevel to height - bevel, with a narrower section at each end: height 2, bevel
// 0.25 and one ring give sections at 0, 0.25, 1.75 and 2. With no bevel the outer pairs coincide,
// and AppendShape drops faces without area.
Shape Cylinder(Call& call) {
    const auto radius = call.Get<glm::vec2>("radius");
    const float height = call.Get<float>("height"), bevel = call.Get("bevel", 0.0f);
    const int rings = call.GetCount("rings", 1, 1, MostSides);
    std::vector<Section> sections{{0, radius - bevel}};
    for (int ring = 0; ring <= rings; ++ring)
        sections.push_back({glm::mix(bevel, height - bevel, static_cast<float>(ring) / rings), radius});
    sections.push_back({height, radius - bevel});
    return MakeLathe(sections, ReadTurning(call));
}

Shape Cone(Call& call) {
    Shape cone = Cylinder(call);
    cone.Taper({0, 0});
    return cone;
}

Shape Ball(Call& call) {
    const Turning turning = ReadTurning(call);
    // The turning is read first because this default depends on it: 8 sides give 5 rings.
    const int rings = call.GetCount("rings", turning.sides / 2 + 1, 1, MostSides);
    const float lowest = call.GetWithin("from", -90, -90, 89);
    std::vector<Section> sections;
    for (int ring = 0; ring <= rings; ++ring) {
        const float latitude = glm::radians(glm::mix(lowest, 90.0f, static_cast<float>(ring) / rings));
        sections.push_back({std::sin(latitude), glm::vec2(std::cos(latitude))});
    }
    return Scaled(MakeLathe(sections, turning), call.Get<glm::vec3>("radius"));
}

Shape Box(Call& call) { return MakeBox(call.Get<glm::vec3>("size"), call.Get("bevel", 0.0f)); }

Shape Rock(Call& call) {
    return Scaled(MakeFacetedSphere(call.GetCount("detail", 0, 0, 3)), call.Get<glm::vec3>("radius"));
}

Shape Prism(Call& call) {
    const float depth = call.Get<float>("depth"), bevel = call.Get("bevel", 0.0f);
    // The default edge is what two bevels leave of the depth: depth 1 and bevel 0.1 give 0.8. The
    // max stops it at zero when the bevels use up more.
    return MakePrism(call.GetSeveral<glm::vec2>("outline", 3), depth, bevel,
                     call.Get("edge", std::max(depth - 2 * bevel, 0.0f)));
}

Shape Patch(Call& call) { return MakePatch(call.GetSeveral<glm::vec2>("outline", 3)); }

Shape Tube(Call& call) {
    return MakeTube(SmoothPath(call.GetSeveral<glm::vec3>("path", 2), call.GetCount("steps", 1, 1, MostSides)),
                    call.GetSeveral<float>("radius"), call.GetCount("sides", 6, 3, MostSides), call.Get("flat", 1.0f));
}

Shape Sheet(Call& call) {
    std::vector<std::vector<glm::vec3>> rows;
    for (const Value& row : call.Need("rows").Items())
        rows.push_back(row.AsSeveral<glm::vec3>());
    if (rows.empty())
        throw std::invalid_argument("a sheet needs rows");
    return MakeSheet(rows);
}

} // namespace

const std::vector<ShapeCommand>& ShapeCommands() {
    // The names in braces are the options that a function reads without a default, so the two must
    // change together. The list is built on the first call and then shared.
    static const std::vector<ShapeCommand> commands = {
        {"box", {"size"}, Box},
        {"ball", {"radius"}, Ball},
        {"rock", {"radius"}, Rock},
        {"cylinder", {"radius", "height"}, Cylinder},
        {"cone", {"radius", "height"}, Cone},
        {"lathe", {"profile"}, Lathe},
        {"prism", {"outline", "depth"}, Prism},
        {"patch", {"outline"}, Patch},
        {"tube", {"path", "radius"}, Tube},
        {"sheet", {"rows"}, Sheet},
    };
    return commands;
}

} // namespace Bake
