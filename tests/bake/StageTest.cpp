/*
 * Builds stages from recipe text and checks the triggers, gates and props that come out, and the
 * complaints about stages that cannot work. The fixture puts the same map and monsters before each
 * stage block, and FirstZone turns the written JSON into nodes by name. Most checks then follow
 * which node fires which, from entering a site to the gate or exit that opens.
 */
#include "bake/RecipeFixture.h"
#include "bake/stage/StageBuilder.h"
#include "bake/stage/ZoneFile.h"

#include <nlohmann/json.hpp>

namespace Bake {
namespace {
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

/// The route leaves A sideways, and T is a nook.
constexpr const char* Prelude = R"(
map "Maps/Road" {
    site Start (0, 0) 3.6
    site A (0, 14) 6
    site T (-13, 14) 2.7 off=A
    site B (17, 14) 6
    site C (17, 31) 6
    barrier (-3, 17) 0.8
    ground #408040
}
imp = (1, NORMAL, 0.8); king = (2, BOSS, 1.5); totem = (3, NORMAL, 5.6)
define End { zone Road { boss C { circle king } } }
)";

class StageTest : public RecipeFixture {
protected:
    Stage Build(const std::string& block) {
        // The brackets join the strings first; Prelude is a plain pointer and cannot be added to a
        // literal.
        return BuildStage(Declare(Prelude + ("stage \"2-3\" {\n" + block + "\n}")));
    }

    /// The nodes of the first zone, by name.
    std::map<std::string, json> FirstZone(const std::string& block) {
        const json zone = json::parse(ZoneFiles(Build(block)).front().bytes);
        // Indexing this map with [] adds a null for an unknown name, so ask contains about a name
        // before indexing it.
        std::map<std::string, json> nodes;
        for (const json& node : zone["children"])
            EXPECT_TRUE(nodes.emplace(node["name"], node).second) << node["name"];
        return nodes;
    }

    // Throws if the node has no such list, so a missing trigger fails the test.
    static std::vector<std::string> Fires(const json& trigger) { return trigger.at("with").at("fires"); }
};

TEST_F(StageTest, ZonesAreNamedAsTheGameLooksForThem) {
    const auto files = ZoneFiles(Build("zone Road { fight A { circle imp } }; End"));
    ASSERT_EQ(files.size(), 2u);
    // The 3 of "2-3" is written as 2, and the second zone as 1.
    EXPECT_EQ(files[1].path, "Zones/PF_Zone_2_2_1.json");
}

TEST_F(StageTest, WavesFollowEachOtherAndTheLastOpensTheWayOn) {
    auto nodes = FirstZone(
        "zone Road { ambush A { circle imp 3 spread=0.5; then; row imp 2 spread=0.5 }; fight C { circle imp } }; End");
    // Entering A fires its gate, which starts open, and the first wave. A1Down brings the second
    // wave, and A2Down fires A's gate again together with B's, which starts closed. B needs no
    // fight of its own to have a gate.
    EXPECT_THAT(Fires(nodes["A"]), ElementsAre("../AGate", "../A1Group1", "../A1Down"));
    EXPECT_THAT(Fires(nodes["A1Down"]), ElementsAre("../A2Group1", "../A2Down"));
    EXPECT_THAT(Fires(nodes["A2Down"]), ElementsAre("../AGate", "../BGate"));
    EXPECT_THAT(Fires(nodes["C1Down"]), ElementsAre("../Exit"));
    EXPECT_EQ(nodes["AGate"]["with"]["state"], "Open");
    EXPECT_EQ(nodes["BGate"]["with"]["state"], "Close");
    EXPECT_FALSE(nodes.contains("CGate"));
}

TEST_F(StageTest, NoMonsterCanBeLeftBehindAGateThatShuts) {
    auto nodes = FirstZone("zone Road { fight A { circle imp }; boss C { circle king; then 20; circle imp } }");
    // The gate to the boss starts closed and is fired twice: by A1Down, when the last monsters
    // before it are beaten, and by C, when the hero has come in.
    EXPECT_EQ(nodes["CGate"]["with"]["state"], "Close");
    EXPECT_THAT(Fires(nodes["A1Down"]), ElementsAre("../CGate"));
    EXPECT_THAT(Fires(nodes["C"]), ElementsAre("../CGate", "../C1Group1", "../BossFight"));
    EXPECT_EQ(nodes["C2Timer"]["with"]["delay"], 20);
    EXPECT_FALSE(nodes.contains("Exit"));
}

TEST_F(StageTest, ABossMetOnTheWayMakesAnEntranceAndTheStageGoesOn) {
    auto nodes = FirstZone("zone Road { fight C { circle king; circle imp } }; End");
    // Both groups belong to one wave, so they are fired together. The entrance has ends=false, and
    // C1Down still leads to the exit.
    EXPECT_THAT(Fires(nodes["C"]), ElementsAre("../C1Group1", "../C1Group2", "../C1Entrance", "../C1Down"));
    EXPECT_EQ(nodes["C1Entrance"]["template"], "Triggers/BossFight");
    EXPECT_EQ(nodes["C1Entrance"]["with"]["ends"], false);
    EXPECT_THAT(Fires(nodes["C1Down"]), ElementsAre("../Exit"));
}

TEST_F(StageTest, AnAmbushBeginsBeforeTheSideWayOut) {
    const json trigger = FirstZone("zone Road { ambush A { circle imp } }; End")["A"];
    // Index 2 is z, the second coordinate on the map. A's centre is at 14, so the trigger must lie
    // more than 2.2 before it, ahead of the way to T.
    EXPECT_LT(trigger["position"][2], 14 - 2.2);
    EXPECT_GT(trigger["with"]["width"], 10);
}

TEST_F(StageTest, PropsKeepOffTheRouteTheMonstersAndEachOther) {
    const Stage stage =
        Build("zone Road { fight A { circle imp 8 spread=0.7 }; crates A 6; traps A 2 level=1 attack=9 }; End");
    const Zone& zone = stage.zones.front();
    Polyline taken = zone.fights.at("A").waves[0].groups[0].Places();
    for (const glm::vec2& monster : taken)
        EXPECT_GT(glm::distance(monster, {-3, 17}), 0.9f);
    // Six crates and two traps.
    ASSERT_EQ(zone.props.size(), 8u);
    for (const Prop& prop : zone.props) {
        EXPECT_GT(zone.terrain.WayDistance(prop.spot.point), 1);
        for (const glm::vec2& other : taken)
            EXPECT_GT(glm::distance(prop.spot.point, other), 0.8f);
        // Later props are measured against this one too.
        taken.push_back(prop.spot.point);
    }
}

TEST_F(StageTest, AStageThatCouldNotBeFinishedIsAnError) {
    // The first entry spells out its type so that the others can be plain braces. Blocks without
    // End test how a stage finishes, while those with it have a valid finish and fail for another
    // reason.
    for (const auto& [block, complaint] : {
             std::pair{"zone Road { fight A { circle imp } }", "needs a monster of grade BOSS"},
             {"zone Road { boss C { circle imp } }", "needs a monster of grade BOSS"},
             {"zone Road { crates A }; End", "needs a fight"},
             {"zone Road { boss A { circle king } }", "the last site"},
             {"End; End", "follow the boss"},
             {"zone Road { boss C { circle king; then 9; circle king } }", "cannot come late"},
             {"zone Road { fight T { circle imp } }; End", "is a nook"},
             {"zone Road { fight A { circle totem at=(0, 0.5) } }; End", "no room"},
             {"zone Moon { }", "no map Moon"},
         }) {
        const auto build = [this, &block = block] { Build(block); };
        EXPECT_THAT(build, testing::ThrowsMessage<std::exception>(HasSubstr(complaint))) << block;
    }
}

} // namespace
} // namespace Bake
