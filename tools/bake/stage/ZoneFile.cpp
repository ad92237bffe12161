#include "bake/stage/ZoneFile.h"

#include "bake/map/TemplateJson.h"

#include <algorithm>
#include <fmt/format.h>

namespace Bake {
namespace {
using nlohmann::json;

/// Way points stand this far before and behind a gate, and a dialogue begins as far behind it.
constexpr float GateStep = 1.6f;
constexpr float WayPointRadius = 3;
/// Long enough to see the place, and too short to walk into its first fight.
constexpr float OpeningTalkDelay = 1.2f;

class ZoneWriter {
public:
    explicit ZoneWriter(const Zone& zone) : m_Zone(zone), m_Terrain(zone.terrain), m_Route(zone.terrain.Route()) {
        for (std::size_t index = 0; index < m_Route.size(); ++index) {
            AddTalk(index);
            if (IsBarred(index) || IsShut(index))
                Add(GateName(index), "Props/Gate", m_Terrain.GateOf(m_Route[index]),
                    {{"state", IsBarred(index) ? "Close" : "Open"}});
            if (FightAt(index))
                AddFight(index);
            if (index > 0)
                AddWayPoints(m_Route[index]);
        }
        if (!zone.IsFinal())
            Add("Exit", "Triggers/Exit", {zone.Exit()});
        for (const Prop& prop : zone.props)
            Add(fmt::format("{}{}", prop.source, m_Children.size()), "Props/" + prop.source, prop.spot, prop.settings);
    }

    json Root() const {
        const Spot start = Walk(m_Route[1].way, 1).front();
        return {{"template", "Triggers/Zone"},
                {"with",
                 {{"map", m_Terrain.Name()},
                  {"start", Triple(OnGround(start.point - start.heading))},
                  {"facing", Rounded(YawToward(start.heading))}}},
                {"children", m_Children}};
    }

private:
    /// Gives the path by which a trigger fires it.
    std::string Add(const std::string& name, const std::string& source, Spot spot = {}, const json& with = {}) {
        json& node = m_Children.emplace_back(Node(name, OnGround(spot.point), YawToward(spot.heading)));
        node["template"] = source;
        if (!with.empty())
            node["with"] = with;
        return "../" + name;
    }

    void AddEnter(const std::string& name, const Crossing& line, const json& fires, float delay = 0) {
        Add(name, "Triggers/Enter", line.middle,
            {{"width", Rounded(line.width + 1)}, {"fires", fires}, {"delay", Rounded(delay)}});
    }

    void AddTalk(std::size_t index) {
        const Site& site = m_Route[index];
        const auto talk = m_Zone.talks.find(site.name);
        if (talk == m_Zone.talks.end())
            return;
        if (index == 0) {
            Add("Opening", "Triggers/Talk", {},
                {{"quest", talk->second}, {"state", "Open"}, {"delay", Rounded(OpeningTalkDelay)}});
            return;
        }
        const auto [point, heading] = m_Terrain.GateOf(site);
        AddEnter(site.name + "Approach", m_Terrain.Across({point + heading * GateStep, heading}),
                 json::array({Add(site.name + "Talk", "Triggers/Talk", {}, {{"quest", talk->second}})}));
    }

    void AddWayPoints(const Site& site) {
        const auto add = [this](glm::vec2 point, float radius) {
            Add(fmt::format("Way{}", m_WayPoints), "Triggers/WayPoint", {point},
                {{"order", m_WayPoints}, {"radius", Rounded(radius)}});
            ++m_WayPoints;
        };
        for (std::size_t corner = 1; corner + 1 < site.way.size(); ++corner)
            add(site.way[corner], WayPointRadius);
        const auto [gate, heading] = m_Terrain.GateOf(site);
        add(gate - heading * GateStep, WayPointRadius);
        add(gate + heading * GateStep, WayPointRadius);
        // The guide arrow points back at one that was missed, so this one fills its site.
        add(site.Center(), std::max(site.floor.halfSize.x, site.floor.halfSize.y));
    }

    // Gates

    const Fight* FightAt(std::size_t index) const { return m_Zone.FightAt(m_Route[index]); }
    bool IsShut(std::size_t index) const { return FightAt(index) && FightAt(index)->shut; }
    std::string GateName(std::size_t index) const { return m_Route[index].name + "Gate"; }

    /// The last fight before a site.
    std::optional<std::size_t> FightBefore(std::size_t index) const {
        while (index-- > 0)
            if (FightAt(index))
                return index;
        return std::nullopt;
    }

    /// Whether the way into a site stays closed until the fight before it is won. The game only knows whether any
    /// monster is left, so none may be left behind a gate that shuts, be still to come, or strike during a dialogue.
    bool IsBarred(std::size_t index) const {
        const std::optional before = FightBefore(index);
        if (!before)
            return false;
        const Fight& fight = *FightAt(*before);
        return IsShut(index) || m_Zone.talks.contains(m_Route[index].name) ||
               (*before + 1 == index && (fight.gated || fight.shut || fight.waves.size() > 1));
    }

    // Fights

    json AddWave(const std::string& name, const Wave& wave) {
        json paths = json::array();
        for (const Group& group : wave.groups) {
            const bool isRow = group.shape == Group::Shape::Row;
            paths.push_back(Add(
                fmt::format("{}Group{}", name, paths.size() + 1), isRow ? "Triggers/Row" : "Triggers/Wave", group.spot,
                {{"monster", group.monster},
                 {"grade", group.grade},
                 {"count", group.count},
                 {isRow ? "width" : "radius", Rounded(isRow ? 2 * group.spread : std::max(group.spread, 0.01f))}}));
        }
        return paths;
    }

    /// What winning a fight opens.
    json Spoils(std::size_t index) const {
        json paths = json::array();
        if (IsShut(index))
            paths.push_back("../" + GateName(index));
        for (std::size_t later = index + 1; later < m_Route.size(); ++later)
            if (FightBefore(later) == index && IsBarred(later))
                paths.push_back("../" + GateName(later));
        if (FightBefore(m_Route.size()) == index)
            paths.push_back("../Exit");
        return paths;
    }

    void AddFight(std::size_t index) {
        const Site& site = m_Route[index];
        const Fight& fight = *FightAt(index);
        const Crossing threshold = m_Terrain.Threshold(site, fight.depth);

        // From the last wave to the first, since each trigger names what follows it.
        json fires = fight.isFinal ? json::array() : Spoils(index);
        float delay = 0.2f;
        for (std::size_t number = fight.waves.size(); number > 0; --number) {
            const std::string name = fmt::format("{}{}", site.name, number);
            const Wave& wave = fight.waves[number - 1];
            json groups = AddWave(name, wave);
            // A boss met on the way makes its entrance as one at the end does.
            const bool bringsBoss =
                std::ranges::any_of(wave.groups, [](const Group& group) { return group.grade == "BOSS"; });
            if (!fight.isFinal && bringsBoss)
                groups.push_back(Add(name + "Entrance", "Triggers/BossFight", {}, {{"ends", false}}));
            if (!fight.isFinal)
                groups.push_back(
                    Add(name + "Down", "Triggers/Cleared", {}, {{"fires", fires}, {"delay", Rounded(delay)}}));
            else if (number > 1)
                AddEnter(name + "Timer", threshold, groups, wave.delay);
            else
                groups.push_back(Add("BossFight", "Triggers/BossFight"));
            fires = std::move(groups);
            delay = wave.delay;
        }
        if (fight.shut)
            fires.insert(fires.begin(), "../" + GateName(index));
        AddEnter(site.name, threshold, fires);
    }

    const Zone& m_Zone;
    const Terrain& m_Terrain;
    const std::vector<Site>& m_Route;
    json m_Children = json::array();
    int m_WayPoints = 0;
};

} // namespace

std::vector<Product> ZoneFiles(const Stage& stage) {
    std::vector<Product> files;
    for (const Zone& zone : stage.zones)
        files.push_back({fmt::format("Zones/PF_Zone_{}_{}_{}.json", stage.chapter, stage.number - 1, files.size()),
                         ZoneWriter(zone).Root().dump()});
    return files;
}

} // namespace Bake
