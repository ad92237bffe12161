/*
 * Plays clips by name on a ClipPlayer and checks how they move a node, hold or give back their
 * changes, and call events. The fixture writes two clips as content, and MakePlayer spawns nodes
 * that start the default clip by themselves. Step then advances the time, and the expected values
 * follow from frame time, clip speed and easing.
 */
#include "engine/animation/ClipPlayer.h"

#include "EventLog.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/assets/Material.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr float Close = 1e-3f;

class PlayingClips : public EngineTest {
protected:
    PlayingClips() {
        // Offsets are added to the node's own position. InQuad squares the time: halfway through,
        // the height is 0.25 * 4 = 1, which takes y from 1 to 2.
        WriteContent("Test/Rise.clip.json", R"({"tracks": {".": {"offset": {"0": 0, "1 InQuad": [0, 4, 0]}}}})");
        WriteContent("Test/Spin.clip.json", R"({"tracks": {".": {"rotation": {"0": 0, "1": [0, 720, 0]}}}})");
    }

    static ClipPlayer& MakePlayer() {
        return *Spawn(R"({"position": [1, 1, 1],
            "components": {"ClipPlayer": {"clips": ["Test/Rise", "Test/Spin"], "default": "Rise"}}})")
                    .Get<ClipPlayer>();
    }
};

TEST_F(PlayingClips, AClipHoldsItsEndAndGivesBackWhatItMovedWhenCutShortOrReplaced) {
    ClipPlayer& player = MakePlayer();
    const Node& node = player.GetNode();
    Step(30);
    EXPECT_THAT(node.Position(), IsNear(Vec3(1, 2, 1), Close));
    // Stopping a clip that is not playing, or asking for an unknown one, must leave the running
    // clip alone.
    player.Stop("Spin");
    EXPECT_FALSE(player.Play("Unknown"));
    EXPECT_TRUE(player.IsPlaying("Rise"));
    player.Stop("Rise");
    EXPECT_EQ(node.Position(), Vec3(1));

    player.Play();
    // 70 frames outlast the clip of one second. Having run to its end, it keeps the full offset, 1
    // + 4 = 5, whereas Stop midway gave it back.
    Step(70);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(node.Position(), Vec3(1, 5, 1));

    player.Play("Spin");
    // Two steps of 1/16 second make 0.125 * 720 = 90 degrees, which turns forward to the right.
    // The height held by Rise is given back as Spin takes over.
    Step(2, 1 / 16.0f);
    EXPECT_EQ(node.Position(), Vec3(1));
    EXPECT_THAT(node.Forward(), IsNear(Axis::Right, Close));
}

TEST_F(PlayingClips, SpeedLoopingAndAddedEventsBelongToOnePlayer) {
    ClipPlayer& changed = MakePlayer();
    ClipPlayer& plain = MakePlayer();
    const EventLog& changedLog = changed.GetNode().Add<EventLog>();
    const EventLog& plainLog = plain.GetNode().Add<EventLog>();
    Step(30);
    changed.SetClipSpeed("Rise", 2);
    changed.SetClipLooping("Rise", true);
    // The events are added out of order on purpose; they must fire by their time in the clip.
    EXPECT_TRUE(changed.AddEvent("Rise", 0.75f, "Note", 2));
    EXPECT_TRUE(changed.AddEvent("Rise", 0.25f, "Note", 1));
    EXPECT_FALSE(changed.AddEvent("Unknown", 0, "Note", 3));
    // The clip is at 0.5 and runs at double speed for 0.7 seconds, up to 1.9. On the way it passes
    // 0.75, 1.25 and 1.75, hence 2, 1, 2.
    Step(42);
    EXPECT_THAT(changedLog.heard, ElementsAre(2, 1, 2));
    EXPECT_THAT(plainLog.heard, IsEmpty());
    EXPECT_FALSE(plain.IsPlaying());
}

TEST_F(PlayingClips, TracksReachSwitchesCamerasAndMaterials) {
    Node& node = Spawn(R"({"components": {"Camera": {}, "ClipPlayer": {"default": "A", "clips": {"A": {"tracks": {
            ".": {"fieldOfView": {"0": 60, "1": 40}},
            "Lamp": {"active": {"0": false, "0.4": true}, "_Color": {"0": "#000000", "1": "#ff0000"}}}}}}},
        "children": [{"name": "Lamp", "components": {"MeshRenderer": {"material": {}}}}]})");
    const Node& lamp = *node.FindChild("Lamp");
    // After 20 frames, 0.33 seconds, the switch has not reached its key at 0.4. A switch holds its
    // last key, while numbers and colours blend: at 0.5 the view is 50 and the red 0.5.
    Step(20);
    EXPECT_FALSE(lamp.IsActive());
    Step(10);
    EXPECT_TRUE(lamp.IsActive());
    EXPECT_NEAR(node.Get<Camera>()->fieldOfView, 50, Close);
    EXPECT_NEAR(lamp.Get<Renderer>()->SharedMaterial()->color.r, 0.5f, Close);
}

TEST_F(PlayingClips, MistakesInAClipAreNamed) {
    // A time that is no number and an unknown easing share one message. The fill track is a known
    // name, but the node has no component that it could drive.
    for (const auto& [tracks, message] : {
             std::pair{R"({"size": 1})", "unknown track"},
             {R"({"scale": {"soon": 1}})", "named by its time"},
             {R"({"scale": {"1 Wobbly": 1}})", "named by its time"},
             {R"({"scale": {"1": 1, "0.5": 2}})", "in order of time"},
             {R"({"scale": {}})", "needs a key"},
             {R"({"fill": 1})", "lacks the component"},
         }) {
        const std::string json =
            std::string(R"({"components": {"ClipPlayer": {"clips": {"A": {"tracks": {".": )") + tracks + "}}}}}}";
        EXPECT_THAT(FailureOf([&] { Spawn(json); }), HasSubstr(message));
    }
}

} // namespace
