#include "bake/map/MapBuilder.h"

#include "bake/geometry/Solids.h"
#include "bake/map/Dresser.h"
#include "bake/map/Ground.h"

namespace Bake {
namespace {

constexpr float WallThickness = 0.6f;
constexpr float LargestMap = 400;

Polyline ReadPath(Call& call, bool usuallyCurved) {
    std::vector<glm::vec3> points;
    for (const glm::vec2& point : call.GetSeveral<glm::vec2>("path", 2))
        points.push_back(OnGround(point));
    Polyline path;
    for (const glm::vec3& point : SmoothPath(points, call.Get("curved", usuallyCurved) ? 4 : 1))
        path.push_back(FromAbove(point));
    return path;
}

GroundCoat ReadCoat(Call& call) { return {call.GetSeveral<glm::vec4>("color"), call.GetWithin("glow", 0, 0, 1)}; }

class MapBuilder {
public:
    MapBuilder(const Output& output, ModelStore& models, const MapExtension& extension)
        : m_Interpreter(output), m_Models(models), m_Map{output.name} {
        AddPlanCommands();
        AddDressingCommands();
        AddLightCommands();
        if (extension)
            extension(m_Interpreter, m_Map);
        m_Interpreter.RunOutput(output, [this](Call& call) {
            m_Interpreter.Run(call.TakeBlock());
            m_Map.ground.name = m_Map.name + "_Ground";
            m_Map.ground.mesh = BuildGround(m_Map.plan, m_Ground, Dressing().View().Extent());
            m_Map.ground.faceted = true;
        });
    }

    Map Take() { return std::move(m_Map); }

private:
    void AddPlanCommands() {
        m_Interpreter.Add("room", {"at", "size"}, [this](Call& call) {
            Plan().Add({{call.Get<glm::vec2>("at")},
                        call.Get<glm::vec2>("size") / 2.0f,
                        call.Get("round", 0.0f),
                        call.Get("hole", false)});
        });
        m_Interpreter.Add("arena", {"at", "radius"}, [this](Call& call) {
            Plan().Add(
                {{call.Get<glm::vec2>("at")}, call.Get<glm::vec2>("radius"), LargestMap, call.Get("hole", false)});
        });
        m_Interpreter.Add("corridor", {"path", "width"}, [this](Call& call) {
            Plan().Add({ReadPath(call, false), glm::vec2(call.Get<float>("width") / 2), 0, call.Get("hole", false)});
        });
        m_Interpreter.Add("wobble", {"distance"},
                          [this](Call& call) { Plan().SetWobble(call.GetWithin("distance", 0, 0, 2)); });
        m_Interpreter.Add("trail", {"path"}, [this](Call& call) { m_Map.plan.AddTrail(ReadPath(call, true)); });
        m_Interpreter.Add("barrier", {"at", "size"}, [this](Call& call) {
            m_Map.barriers.push_back({call.Get<glm::vec2>("at"), call.Get<glm::vec2>("size"), call.Get("turn", 0.0f)});
        });
        m_Interpreter.Add("marker", {"name", "at"}, [this](Call& call) {
            m_Map.markers.push_back({call.Get<std::string>("name"),
                                     OnGround(call.Get<glm::vec2>("at"), call.Get("y", 0.0f)), call.Get("turn", 0.0f),
                                     call.Get<std::string>("template", "")});
        });
    }

    void AddDressingCommands() {
        m_Interpreter.Add("ground", {"color"}, [this](Call& call) {
            m_Ground.base = ReadCoat(call);
            m_Ground.cell = call.GetWithin("cell", m_Ground.cell, 0.25f, 8);
            m_Ground.relief = call.Get("relief", m_Ground.relief);
            m_Ground.detail = call.Get("detail", m_Ground.detail);
        });
        m_Interpreter.Add("layer", {"color"}, [this](Call& call) {
            m_Ground.layers.push_back({Region(call, m_Map.plan, m_Interpreter.Dice()), ReadCoat(call)});
        });
        m_Interpreter.Add("place", {"models", "at"}, [this](Call& call) { Dressing().Place(call); });
        m_Interpreter.Add("scatter", {"models", "spacing"}, [this](Call& call) { Dressing().Scatter(call); });
        m_Interpreter.Add("tile", {"models", "spacing"}, [this](Call& call) { Dressing().Tile(call); });
        m_Interpreter.Add("line", {"models", "spacing"}, [this](Call& call) { Dressing().Line(call); });
    }

    void AddLightCommands() {
        m_Interpreter.Add("sun", {"color"}, [this](Call& call) {
            Lighting& lighting = m_Map.lighting;
            lighting.sun = call.Get("color", lighting.sun);
            lighting.sunIntensity = call.Get("intensity", lighting.sunIntensity);
            lighting.ambient = call.Get("ambient", lighting.ambient);
            lighting.sky = call.Get("sky", lighting.sky);
            if (const auto from = call.GetIfGiven<glm::vec2>("from"))
                lighting.towardSun = FromEuler({-from->y, from->x, 0}) * glm::vec3(0, 0, 1);
        });
        m_Interpreter.Add("fog", {"color", "range"}, [this](Call& call) {
            m_Map.lighting.fog = call.Get<glm::vec3>("color");
            m_Map.lighting.fogRange = call.Get<glm::vec2>("range");
        });
        m_Interpreter.Add("shade", {}, [this](Call& call) {
            const Shading old = m_Map.shading;
            m_Map.shading = {call.Get("open", old.open),     call.Get("shadow", old.shadow),
                             call.Get("gloom", old.gloom),   call.Get("occlusion", old.occlusion),
                             call.Get("clouds", old.clouds), call.Get("dapple", old.dapple)};
        });
        m_Interpreter.Add("light", {"color", "range", "at"}, [this](Call& call) {
            m_Map.lights.push_back({OnGround(call.Get<glm::vec2>("at")), call.Get<glm::vec3>("color"),
                                    call.GetWithin("range", 0, 0.1f, 100)});
        });
    }

    FloorPlan& Plan() {
        if (m_Dresser)
            throw std::invalid_argument("the floor plan must be whole before the first prop is placed");
        return m_Map.plan;
    }

    /// The first prop closes the floor plan.
    Dresser& Dressing() {
        if (m_Dresser)
            return *m_Dresser;
        const glm::vec2 size = m_Map.plan.Extent().Size();
        if (!m_Map.plan.IsEmpty() && std::max(size.x, size.y) < LargestMap)
            m_Map.walls = m_Map.plan.TraceWalls();
        if (m_Map.walls.empty())
            throw std::invalid_argument("the map needs a floor, of less than 400 units across, before its props");
        for (const Polyline& loop : m_Map.walls)
            for (std::size_t corner = 0; corner < loop.size(); ++corner)
                AddWall(loop[corner], loop[(corner + 1) % loop.size()]);
        return m_Dresser.emplace(m_Interpreter, m_Map, m_Models);
    }

    void AddWall(glm::vec2 from, glm::vec2 to) {
        // Neighbours overlap a little, so that no ray slips between them.
        constexpr float Overlap = 0.1f;
        const glm::vec2 along = glm::normalize(to - from), outward(along.y, -along.x);
        m_Map.barriers.push_back({(from + to + outward * WallThickness) / 2.0f,
                                  {WallThickness, glm::distance(from, to) + Overlap},
                                  glm::degrees(std::atan2(along.x, along.y))});
    }

    Interpreter m_Interpreter;
    ModelStore& m_Models;
    Map m_Map;
    GroundStyle m_Ground;
    std::optional<Dresser> m_Dresser;
};

} // namespace

Map BuildMap(const Output& output, ModelStore& models, const MapExtension& extension) {
    return MapBuilder(output, models, extension).Take();
}

} // namespace Bake
