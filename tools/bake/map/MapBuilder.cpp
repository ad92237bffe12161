/*
 * Runs a map's block by registering commands that fill one Map, then hands the result over. Plan
 * commands come first: the first prop calls Dressing, which traces the walls, gives them barriers
 * and creates the Dresser, and from then on Plan refuses changes. The ground's mesh is built after
 * the block has ended, when all layers are known. Without a model store the same commands run, but
 * no prop is placed and no wall is traced.
 */
#include "bake/map/MapBuilder.h"

#include "bake/geometry/Solids.h"
#include "bake/map/Dresser.h"
#include "bake/map/Ground.h"

#include <algorithm>

namespace Bake {
namespace {

constexpr float WallThickness = 0.6f;
constexpr float LargestMap = 400;
/// What a gate can close.
constexpr float WayWidth = 4.4f;
constexpr int CurveSteps = 4;

Polyline Smoothed(const Polyline& corners, int steps) {
    std::vector<glm::vec3> points;
    for (const glm::vec2& point : corners)
        points.push_back(OnGround(point));
    Polyline path;
    for (const glm::vec3& point : SmoothPath(points, steps))
        path.push_back(FromAbove(point));
    return path;
}

// A path is smoothed in 4 steps if curved, else in 1; each command chooses what holds when the
// option is absent.
Polyline ReadPath(Call& call, bool usuallyCurved) {
    return Smoothed(call.GetSeveral<glm::vec2>("path", 2), call.Get("curved", usuallyCurved) ? CurveSteps : 1);
}

GroundCoat ReadCoat(Call& call) { return {call.GetSeveral<glm::vec4>("color"), call.GetWithin("glow", 0, 0, 1)}; }

class MapBuilder {
public:
    /// Without models, the props and the ground's mesh are left out.
    MapBuilder(const Output& output, ModelStore* models) : m_Interpreter(output), m_Models(models), m_Map{output.name} {
        // The commands must be known before the block runs, and they capture this, so the builder
        // must stay where it is until then.
        AddPlanCommands();
        AddDressingCommands();
        AddLightCommands();
        m_Interpreter.RunOutput(output, [this](Call& call) {
            m_Interpreter.Run(call.TakeBlock());
            if (!m_Models)
                return;
            m_Map.ground.name = m_Map.name + "_Ground";
            // Ground settings and layers may therefore stand anywhere in the block, even after
            // props. A block without props has its walls traced here, by this call of Dressing.
            m_Map.ground.mesh = BuildGround(m_Map.plan, m_Ground, Dressing().View().Extent());
            m_Map.ground.faceted = true;
        });
    }

    // Leaves the builder's map moved from, so this comes last.
    Map Take() { return std::move(m_Map); }

private:
    void AddPlanCommands() {
        m_Interpreter.Add("room", {"at", "size"}, [this](Call& call) {
            // The size is the full width and depth, while an area holds half of each.
            Plan().Add({{call.Get<glm::vec2>("at")},
                        call.Get<glm::vec2>("size") / 2.0f,
                        call.Get("round", 0.0f),
                        call.Get("hole", false)});
        });
        m_Interpreter.Add("arena", {"at", "radius"}, [this](Call& call) {
            // The huge rounding is cut to the smaller radius by Area::Distance. Equal radii give a
            // circle; 5 and 3 give a box of 10 by 6 with round ends.
            Plan().Add(
                {{call.Get<glm::vec2>("at")}, call.Get<glm::vec2>("radius"), LargestMap, call.Get("hole", false)});
        });
        m_Interpreter.Add("corridor", {"path", "width"}, [this](Call& call) {
            Plan().Add({ReadPath(call, false), glm::vec2(call.Get<float>("width") / 2), 0, call.Get("hole", false)});
        });
        m_Interpreter.Add("wobble", {"distance"},
                          [this](Call& call) { Plan().SetWobble(call.GetWithin("distance", 0, 0, 2)); });
        // Goes past the check in Plan: trails don't move the walls, so they may follow props.
        m_Interpreter.Add("trail", {"path"}, [this](Call& call) { m_Map.plan.AddTrail(ReadPath(call, true)); });
        m_Interpreter.Add("barrier", {"at", "size"}, [this](Call& call) {
            m_Map.barriers.push_back({call.Get<glm::vec2>("at"), call.Get<glm::vec2>("size"), call.Get("turn", 0.0f)});
        });
        m_Interpreter.Add("marker", {"name", "at"}, [this](Call& call) {
            m_Map.markers.push_back({call.Get<std::string>("name"),
                                     OnGround(call.Get<glm::vec2>("at"), call.Get("y", 0.0f)), call.Get("turn", 0.0f),
                                     call.Get<std::string>("template", "")});
        });
        m_Interpreter.Add("site", {"name", "at", "radius"}, [this](Call& call) { AddSite(call); });
    }

    // Joins a new site to an earlier one. A nook hangs on the site that its option names; any
    // other site continues from the latest one that isn't a nook, and the first has no way. After
    // A, B and a nook C off A, a site D is joined to B.
    void AddSite(Call& call) {
        Site site{call.Get<std::string>("name"),
                  {{call.Get<glm::vec2>("at")}, call.Get<glm::vec2>("radius"), call.Get("round", LargestMap)}};
        const std::string off = call.Get<std::string>("off", "");
        site.isNook = !off.empty();
        // The search runs backwards, so of several sites with one name the latest counts.
        const auto from = std::find_if(m_Map.sites.rbegin(), m_Map.sites.rend(), [&](const Site& other) {
            return site.isNook ? other.name == off : !other.isNook;
        });
        // Thrown before the plan is touched, so a wrong name adds nothing to it.
        if (site.isNook && from == m_Map.sites.rend())
            throw std::invalid_argument("there is no site " + off);
        if (from != m_Map.sites.rend()) {
            site.way = call.Find("via") ? call.GetSeveral<glm::vec2>("via", 0) : Polyline();
            // The way runs from centre to centre, with the given points between. The iterator has
            // to be used before the push_back below, which may move the sites.
            site.way.insert(site.way.begin(), from->Center());
            site.way.push_back(site.Center());
            // The floor follows the straight pieces at a width of 4.4, while the trail along it is
            // curved.
            Plan().Add({site.way, glm::vec2(WayWidth / 2)});
            if (!site.isNook)
                Plan().AddTrail(Smoothed(site.way, CurveSteps));
        }
        Plan().Add(site.floor);
        m_Map.sites.push_back(std::move(site));
    }

    void AddDressingCommands() {
        m_Interpreter.Add("ground", {"color"}, [this](Call& call) {
            m_Ground.base = ReadCoat(call);
            // Options left out keep their present values, whereas the base coat is read anew each
            // time.
            m_Ground.cell = call.GetWithin("cell", m_Ground.cell, 0.25f, 8);
            m_Ground.relief = call.Get("relief", m_Ground.relief);
            m_Ground.detail = call.Get("detail", m_Ground.detail);
        });
        m_Interpreter.Add("layer", {"color"}, [this](Call& call) {
            // The order of the calls is the order of the layers, and the last ends up on top.
            m_Ground.layers.push_back({Region(call, m_Map.plan, m_Interpreter.Dice()), ReadCoat(call)});
        });
        AddPropCommand("place", "at", &Dresser::Place);
        AddPropCommand("scatter", "spacing", &Dresser::Scatter);
        AddPropCommand("tile", "spacing", &Dresser::Tile);
        AddPropCommand("line", "spacing", &Dresser::Line);
    }

    void AddPropCommand(const std::string& name, const std::string& where, void (Dresser::*dress)(Call&)) {
        // During a survey the options are only taken from the call. Dressing isn't reached, which
        // matters because it dereferences the store.
        m_Interpreter.Add(name, {"models", where}, [this, dress](Call& call) {
            if (m_Models)
                (Dressing().*dress)(call);
            else
                call.TakeOptions();
        });
    }

    void AddLightCommands() {
        m_Interpreter.Add("sun", {"color"}, [this](Call& call) {
            Lighting& lighting = m_Map.lighting;
            lighting.sun = call.Get("color", lighting.sun);
            lighting.sunIntensity = call.Get("intensity", lighting.sunIntensity);
            lighting.ambient = call.Get("ambient", lighting.ambient);
            lighting.sky = call.Get("sky", lighting.sky);
            // The first number turns the direction about y, and the second, negated, about x.
            // Without the option the sun stays where it was.
            if (const auto from = call.GetIfGiven<glm::vec2>("from"))
                lighting.towardSun = FromEuler({-from->y, from->x, 0}) * glm::vec3(0, 0, 1);
        });
        m_Interpreter.Add("fog", {"color", "range"}, [this](Call& call) {
            m_Map.lighting.fog = call.Get<glm::vec3>("color");
            m_Map.lighting.fogRange = call.Get<glm::vec2>("range");
            m_Map.lighting.fogAbove = call.GetIfGiven<glm::vec3>("above");
        });
        m_Interpreter.Add("shade", {}, [this](Call& call) {
            // What a call leaves out keeps its value, so several calls add up.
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

    // Access for whatever changes the floor. Walls and barriers are traced once, so a later room
    // would not appear in them.
    FloorPlan& Plan() {
        if (m_Dresser)
            throw std::invalid_argument("the floor plan must be whole before the first prop is placed");
        return m_Map.plan;
    }

    /// The first prop closes the floor plan.
    Dresser& Dressing() {
        if (m_Dresser)
            return *m_Dresser;
        // An empty plan must be caught separately, since its inverted extent has a negative size
        // and would pass the limit. The limit also bounds the tracing grid: 400 units at 0.2 make
        // about 2000 nodes a side.
        const glm::vec2 size = m_Map.plan.Extent().Size();
        if (!m_Map.plan.IsEmpty() && std::max(size.x, size.y) < LargestMap)
            m_Map.walls = m_Map.plan.TraceWalls();
        // Covers a plan that is empty or too large as well as one that yields no loop.
        if (m_Map.walls.empty())
            throw std::invalid_argument("the map needs a floor, of less than 400 units across, before its props");
        for (const Polyline& loop : m_Map.walls)
            for (std::size_t corner = 0; corner < loop.size(); ++corner)
                AddWall(loop[corner], loop[(corner + 1) % loop.size()]);
        return m_Dresser.emplace(m_Interpreter, m_Map, *m_Models);
    }

    // Needs two different points. The floor is on the left, so the box is moved outward by half
    // its thickness and its inner face lies on the wall. From (0, 0) to (0, 4), the centre is
    // (0.3, 2), the size 0.6 by 4.1 and the yaw 0.
    void AddWall(glm::vec2 from, glm::vec2 to) {
        // Neighbours overlap a little, so that no ray slips between them.
        constexpr float Overlap = 0.1f;
        const glm::vec2 along = glm::normalize(to - from), outward(along.y, -along.x);
        m_Map.barriers.push_back({(from + to + outward * WallThickness) / 2.0f,
                                  {WallThickness, glm::distance(from, to) + Overlap},
                                  glm::degrees(std::atan2(along.x, along.y))});
    }

    Interpreter m_Interpreter;
    ModelStore* m_Models;
    Map m_Map;
    GroundStyle m_Ground;
    // Also the sign that the plan is closed. Declared last, it is destroyed before the interpreter
    // and the map it was given.
    std::optional<Dresser> m_Dresser;
};

} // namespace

Map BuildMap(const Output& output, ModelStore& models) { return MapBuilder(output, &models).Take(); }

// The Dresser is never made here, so walls stays empty and Plan never refuses a room.
Map SurveyMap(const Output& output) { return MapBuilder(output, nullptr).Take(); }

} // namespace Bake
