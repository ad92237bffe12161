/*
 * Builds a stage by running its recipe block, whose commands fill the stage as they are met. The
 * constructor does all the work: it registers the commands, reads the name, runs the block and
 * checks the result, and `Take` then hands the stage over. What a command may do depends on what
 * encloses it: `m_Zone` is set while a zone's block runs and `m_FightSite` while a fight's does.
 * Within a zone, fights must come before props, because monsters claim their ground first and
 * props search what is left.
 */
#include "bake/stage/StageBuilder.h"

#include "bake/map/MapBuilder.h"
#include "bake/map/TemplateJson.h"
#include "bake/stage/Furnisher.h"

#include <algorithm>
#include <cstdio>

namespace Bake {
namespace {

constexpr float UsualDepth = 3;
constexpr float PortalRadius = 1.6f;
/// Chest ids are kept in saves: the chapter counts in thousands and the stage in tens.
constexpr int MostChests = 10;

class StageBuilder {
public:
    explicit StageBuilder(const Output& output) : m_Interpreter(output) {
        AddFightCommands();
        AddPropCommands();
        m_Interpreter.Add("zone", {"map"}, [this](Call& call) { AddZone(call); });
        m_Interpreter.Add("talk", {"dialogue"}, [this](Call& call) {
            const Terrain& terrain = CurrentZone().terrain;
            const auto before = call.GetIfGiven<std::string>("before");
            m_Zone->talks[(before ? SiteOnRoute(*before) : terrain.Route().front()).name] = call.Get<int>("dialogue");
        });
        m_Interpreter.RunOutput(output, [&](Call& call) {
            // Comes before the block runs, so that the block can use `chapter` and `number`, and
            // chests can build their ids from them.
            ReadName(output.name);
            m_Interpreter.Run(call.TakeBlock());
            // Only the finished block can show this. The test for an empty stage must stay first,
            // since `back` needs a zone.
            if (m_Stage.zones.empty() || !m_Stage.zones.back().IsFinal() || m_Bosses == 0)
                throw std::invalid_argument("a stage needs a monster of grade BOSS, and `boss` at its last site");
        });
    }

    Stage Take() { return std::move(m_Stage); }

private:
    void ReadName(const std::string& name) {
        // At most two digits are read for the stage number, which keeps it below 100 and the chest
        // ids of one chapter below those of the next.
        if (std::sscanf(name.c_str(), "%2d-%2d", &m_Stage.chapter, &m_Stage.number) != 2 || m_Stage.number < 1)
            throw std::invalid_argument("a stage is named by its chapter and its number, from \"1-1\"");
        m_Interpreter.Set("chapter", static_cast<float>(m_Stage.chapter));
        m_Interpreter.Set("number", static_cast<float>(m_Stage.number));
    }

    const Output& FindMap(const std::string& name) {
        const auto& outputs = m_Interpreter.Visible().outputs;
        // Searches from the latest output back, so the later of two matches wins. The end of a
        // name is enough: "crypt" also finds "old-crypt".
        const auto found = std::find_if(outputs.rbegin(), outputs.rend(), [&](const Output* output) {
            return output->kind == "map" && output->name.ends_with(name);
        });
        if (found == outputs.rend())
            throw std::invalid_argument("no map " + name + " is declared above or in an included recipe");
        return **found;
    }

    void AddZone(Call& call) {
        if (m_Zone || (!m_Stage.zones.empty() && m_Stage.zones.back().IsFinal()))
            throw std::invalid_argument("no zone can be inside another or follow the boss");
        m_Zone = &m_Stage.zones.emplace_back(Zone{Terrain(SurveyMap(FindMap(call.Get<std::string>("map"))))});
        m_Interpreter.Run(call.TakeBlock());
        if (m_Zone->fights.empty())
            throw std::invalid_argument("a zone needs a fight, which opens its exit");
        m_Zone = nullptr;
    }

    Zone& CurrentZone() {
        if (!m_Zone)
            throw std::invalid_argument("this belongs inside a zone");
        return *m_Zone;
    }

    const Site& SiteOnRoute(const std::string& name) {
        const Site& site = CurrentZone().terrain.Find(name);
        if (site.isNook)
            throw std::invalid_argument(name + " is a nook, which the hero need not enter");
        return site;
    }

    // Made anew for each use, as it holds nothing but references; claims, props and the state of
    // the dice outlive it.
    Furnisher Furnishing() { return {CurrentZone(), m_Interpreter.Dice()}; }

    // Fights

    void AddFightCommands() {
        m_Interpreter.Add("fight", {"site"}, [this](Call& call) {
            AddFight(call, {.depth = UsualDepth, .shut = call.Get("shut", false), .gated = call.Get("gated", false)});
        });
        m_Interpreter.Add("ambush", {"site"}, [this](Call& call) {
            AddFight(call, {.depth = 2 * UsualDepth, .shut = true, .gated = true});
        });
        m_Interpreter.Add("boss", {"site"},
                          [this](Call& call) { AddFight(call, {.depth = UsualDepth, .shut = true, .isFinal = true}); });
        m_Interpreter.Add("then", {"seconds"}, [this](Call& call) {
            CurrentFight().waves.push_back({call.GetWithin("seconds", 0.4f, 0, 90)});
        });
        m_Interpreter.Add("circle", {"monster", "count"}, [this](Call& call) { AddGroup(call, Group::Shape::Circle); });
        m_Interpreter.Add("row", {"monster", "count"}, [this](Call& call) { AddGroup(call, Group::Shape::Row); });
    }

    Fight& CurrentFight() {
        if (!m_FightSite)
            throw std::invalid_argument("this belongs inside a fight");
        // Both lookups hold, because `AddFight` sets `m_FightSite` only inside a zone and after
        // the fight is stored.
        return m_Zone->fights.at(m_FightSite->name);
    }

    void AddFight(Call& call, Fight fight) {
        // This also makes sure that a zone is open, so it must stay ahead of the first use of
        // `m_Zone`.
        const Site& site = SiteOnRoute(call.Get<std::string>("site"));
        if (fight.isFinal && site.name != m_Zone->terrain.Route().back().name)
            throw std::invalid_argument("the boss waits at the last site");
        if (!m_Zone->props.empty())
            throw std::invalid_argument("the fights come before the props, which keep out of their way");
        // The first wave is there from the start, so that groups written before any `then` have
        // one to join.
        fight.waves.emplace_back();
        // A fight inside another fight's block is refused here too, even at a different site.
        if (m_FightSite || !m_Zone->fights.emplace(site.name, std::move(fight)).second)
            throw std::invalid_argument("there is a fight here already");
        m_FightSite = &site;
        m_Interpreter.Run(call.TakeBlock());
        m_FightSite = nullptr;
    }

    void AddGroup(Call& call, Group::Shape shape) {
        Wave& wave = CurrentFight().waves.back();
        const Site& site = *m_FightSite;
        const Value::List& monster = call.Need("monster").Items();
        if (monster.size() != 3)
            throw std::invalid_argument("a monster is (id, grade, the room that it needs around it)");

        // The reach that a spread of 1 stands for. On a floor with half sizes 10 and 6, entered
        // along the shorter axis, a row can reach 10 to either side, while a circle gets the
        // smaller half, 6. A spread of 0.5 then means 5 or 3.
        const glm::vec2 halfSize = site.floor.halfSize, across = glm::abs(RightOf(Terrain::Arrival(site)));
        const float extent =
            shape == Group::Shape::Row ? glm::length(halfSize * across) : std::min(halfSize.x, halfSize.y);
        const Group group{monster[0].As<int>(),
                          monster[1].Text(),
                          call.GetCount("count", 1, 1, 12),
                          shape,
                          {Terrain::PointIn(site, call.Get("at", glm::vec2(0))), -Terrain::Arrival(site)},
                          call.GetWithin("spread", 0, 0, 1) * extent};
        if (group.grade == "BOSS") {
            // Only the final fight is held to this. Elsewhere a boss may come in any wave, and it
            // still counts toward the one that the stage needs.
            if (CurrentFight().waves.size() > 1 && CurrentFight().isFinal)
                throw std::invalid_argument("a boss cannot come late, since the stage may be won by then");
            ++m_Bosses;
        }
        // The settled group is kept, not the one written in the recipe, since its point and spread
        // may have changed to fit.
        wave.groups.push_back(Furnishing().Settle(group, site, monster[2].Number()));
    }

    // Props

    template <class Place>
    void AddPropCommand(const std::string& name, Place place) {
        // `place` is captured by value because the command runs long after this method has
        // returned.
        m_Interpreter.Add(name, {"site", "count"}, [this, place](Call& call) {
            Zone& zone = CurrentZone();
            // Claimed before the props look for places, so that they leave the portal free.
            // `IsFinal` cannot change once a prop stands, because `AddFight` then refuses further
            // fights.
            zone.terrain.Claim(zone.Exit(), zone.IsFinal() ? 0 : PortalRadius);
            place(call, zone.terrain.Find(call.Get<std::string>("site")), call.GetCount("count", 1, 1, 20));
        });
    }

    static Prop ReadTrap(Call& call) {
        // The spot stays empty here; `Furnisher::Add` fills it in for each trap placed.
        return {"Spikes", {}, {{"level", call.Get<int>("level")}, {"attack", Rounded(call.Get<float>("attack"))}}};
    }

    void AddPropCommands() {
        AddPropCommand("crates", [this](Call&, const Site& site, int count) { Furnishing().AddCrates(site, count); });
        AddPropCommand("walls", [this](Call& call, const Site& site, int count) {
            Furnishing().AddWalls(site, count, {"Wall", {}, {{"tint", Hex(call.Get("tint", glm::vec3(1)))}}});
        });
        AddPropCommand("traps", [this](Call& call, const Site& site, int count) {
            Furnishing().AddTraps(site, count, ReadTrap(call));
        });
        AddPropCommand("traprows", [this](Call& call, const Site& site, int count) {
            Furnishing().AddTrapRows(site, count, ReadTrap(call));
        });
        AddPropCommand("chest", [this](Call& call, const Site& site, int count) {
            // Ten is all that the ids have room for: an eleventh chest in stage 2-3 would get
            // 2040, which belongs to the first chest of 2-4.
            if (count > 1 || m_Chests == MostChests)
                throw std::invalid_argument("chests come one at a time, and at most ten in a stage");
            // The second chest of stage 2-3 gets 2000 + 30 + 1 = 2031. The count runs through all
            // zones in the order of the recipe, so a chest put in ahead of others shifts their
            // ids, and saves would then mean different chests.
            const int id = 1000 * m_Stage.chapter + MostChests * m_Stage.number + m_Chests++;
            // The conversion to whole numbers cuts off fractions of gold.
            const glm::ivec2 gold = call.Get<glm::vec2>("gold");
            Furnishing().AddChest(site, {"Chest", {}, {{"id", id}, {"least", gold.x}, {"most", gold.y}}});
        });
    }

    Interpreter m_Interpreter;
    Stage m_Stage;
    /// Set while their blocks run.
    Zone* m_Zone = nullptr;
    const Site* m_FightSite = nullptr;
    int m_Bosses = 0, m_Chests = 0;
};

} // namespace

Stage BuildStage(const Output& output) { return StageBuilder(output).Take(); }

} // namespace Bake
