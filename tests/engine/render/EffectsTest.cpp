/*
 * Spawns particle systems and a trail from short pieces of JSON, lets time pass in steps, and
 * compares particle counts, lifetimes and the space they cover with results worked out by hand.
 * `Drawn` asks the renderer for its vertices and measures the box round them, so places and sizes
 * are checked as they would be shown. The last test feeds in wrong fields and looks for the
 * telling part of each message.
 */
#include "engine/render/drawing/DrawList.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Trail.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

class Effects : public EngineTest {
protected:
    // `fields` is pasted into the component's JSON as it stands; the doubled braces are how fmt
    // writes a single one.
    static ParticleSystem& Particles(std::string_view fields, Node* parent = nullptr) {
        return *Spawn(fmt::format(R"({{ "components": {{ "ParticleSystem": {{ {} }} }} }})", fields), parent)
                    .Get<ParticleSystem>();
    }

    /// The box around what the renderer shows a viewer who looks along +z.
    static Bounds Drawn(Renderer& renderer) {
        DrawList list;
        // The scale of 0.01 fits everything within 100 units of the origin into the view, so
        // nothing the tests spawn falls outside it.
        list.Begin({.viewProjection = Compose(Vec3(0), Quat(), Vec3(0.01f)), .orthographic = true});
        renderer.Submit(list);
        Bounds bounds;
        for (const FlatVertex& vertex : list.FlatVertices())
            bounds.Include(vertex.position);
        return bounds;
    }
};

TEST_F(Effects, EmissionIsTheSameAtAnyFrameRate) {
    // Counts after one second: 2 + 3 = 5 while the burst at 1.5 is still to come, and 21 * 0.5 =
    // 10.5 gives 10 whole particles. The loop of 0.07 s bursts at 0, 0.07 and so on to 0.98, 15
    // times, though at 10 frames a second one frame holds more than a whole round.
    const std::pair<const char*, int> cases[] = {
        {R"("burst": 7)", 7},
        {R"("burst": [[0, 2], [0.35, 3], [1.5, 9]])", 5},
        {R"("rate": 21, "duration": 0.5)", 10},
        {R"("rate": 21, "delay": 0.5, "loop": true, "duration": 0.2)", 10},
        {R"("burst": 1, "loop": true, "duration": 0.07)", 15},
        {R"("rate": 500, "limit": 12)", 12},
    };
    for (const auto& [fields, expected] : cases) {
        for (const int rate : {10, 240}) {
            // A life of 9 outlasts the second, so no death can lower the count.
            const ParticleSystem& system = Particles(std::string(fields) + R"(, "life": 9)");
            Step(rate, 1.0f / static_cast<float>(rate));
            EXPECT_EQ(system.ParticleCount(), expected) << fields << " at " << rate;
        }
    }
}

TEST_F(Effects, ASystemIsAliveUntilItsChildrensLastParticleDies) {
    ParticleSystem& parent = Particles(R"("burst": 1, "life": 0.1, "playOnEnable": false)");
    // The child does not start by itself, so playing the parent has to start it. Its particle is
    // born at 0.3 and dies at 0.6, between the two checks at 0.55 and 0.7.
    Particles(R"("burst": 1, "delay": 0.3, "life": 0.3, "playOnEnable": false)", &parent.GetNode());
    EXPECT_FALSE(parent.IsAlive());
    parent.Play();
    EXPECT_TRUE(parent.IsAlive());
    RunFor(0.55f);
    EXPECT_FALSE(parent.IsAlive(ParticleSystem::Reach::Self));
    EXPECT_TRUE(parent.IsAlive());
    RunFor(0.15f);
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(Effects, StopKeepsTheParticlesAndClearOrSwitchingOffRemovesThem) {
    ParticleSystem& system = Particles(R"("rate": 60, "loop": true)");
    Step(10);
    system.Stop();
    const std::size_t count = system.ParticleCount();
    Step(10);
    EXPECT_GT(count, 0u);
    EXPECT_EQ(system.ParticleCount(), count);
    system.Clear();
    EXPECT_FALSE(system.IsAlive());
    system.Play();
    Step(10);
    system.GetNode().SetActive(false);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(Effects, ParticlesFlyAsTheirFieldsSayWhileTheEmitterMovesOn) {
    // Places after one second of flight. Gravity 4 gives -½ * 4 = -2, a drag of 10 ends a speed of
    // 20 after 2 units, and an orbit of 90 degrees turns the way along z into one along x.
    const std::pair<const char*, Vec3> cases[] = {
        {R"("speed": 3)", {0, 3, 0}},
        {R"("speed": 3, "space": "Local")", {10, 3, 0}},
        {R"("speed": 3, "direction": [0, 0, 1], "gravity": 4)", {0, -2, 3}},
        {R"("speed": 3, "direction": [0, -1, 0], "floor": -1)", {0, -1, 0}},
        {R"("speed": 20, "drag": 10)", {0, 2, 0}},
        {R"("velocity": [0, 0, 2], "orbit": 90)", {2, 0, 0}},
    };
    for (const auto& [fields, place] : cases) {
        ParticleSystem& system = Particles(std::string(fields) + R"(, "burst": 1, "life": 9, "shape": "Cone")");
        Step();
        // The particle is born at the origin in the step before, so only one in "Local" space
        // follows the emitter to x 10.
        system.GetNode().SetPosition({10, 0, 0});
        Step(60);
        EXPECT_THAT(Drawn(system).Center(), IsNear(place, 0.01f)) << fields;
    }
}

TEST_F(Effects, StartSizeAndSpeedScaleWhatIsBornLater) {
    ParticleSystem& system = Particles(R"("burst": 1, "life": 9, "shape": "Cone", "size": 0.5, "speed": 1)");
    system.SetStartSize(system.StartSize() * 2);
    system.SetStartSpeed(system.StartSpeed() * 3);
    // The first step gives birth to the particle and the other 60 are one second of flight, at
    // size 0.5 * 2 and speed 1 * 3.
    Step(61);
    EXPECT_NEAR(Drawn(system).Size().x, 1, 0.01f);
    EXPECT_NEAR(Drawn(system).Center().y, 3, 0.01f);
}

TEST_F(Effects, ABladeTrailCoversItsLastMomentsAndNeverBridgesAPause) {
    Trail& trail = *Spawn(R"({ "components": { "Trail": { "tip": [0, 1, 0], "life": 0.5 } } })").Get<Trail>();
    for (int frame = 1; frame <= 60; ++frame) {
        trail.GetNode().SetPosition({static_cast<float>(frame) * Frame, 0, 0});
        Step();
    }
    // The blade moves 1 unit a second and ends at x 1, so a life of 0.5 leaves the stretch from
    // 0.5 to 1.
    EXPECT_THAT(Drawn(trail).min, IsNear(Vec3(0.5f, 0, 0), 0.03f));
    EXPECT_THAT(Drawn(trail).max, IsNear(Vec3(1, 1, 0), 0.01f));
    trail.SetEmitting(false);
    Step();
    trail.GetNode().SetPosition({9, 0, 0});
    trail.SetEmitting(true);
    Step();
    // A strip joining the old end at 1 to the new start at 9 would show up here.
    EXPECT_LT(Drawn(trail).max.x, 1.01f);
    trail.SetEmitting(false);
    // Longer than the life of 0.5, so the last piece has faded too.
    RunFor(0.6f);
    EXPECT_TRUE(Drawn(trail).IsEmpty());
}

TEST_F(Effects, BadFieldsAreReported) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("life": 0)", "life above 0"},
        {R"("loop": true, "burst": [[2, 1]])", "before the end"},
        {R"("sizeOverLife": { "0.5": 1, "0.2": 0 })", "rise from 0 to 1"},
        {R"("shader": "Nope")", "no shader \"Nope\""},
        {R"("material": { "_Outline": 1 })", "nor a property"},
        {R"("mesh": "Nope")", "Nope.glb"},
    };
    // The lambda takes a copy named `fields` because C++ before C++20 cannot capture a structured
    // binding directly.
    for (const auto& [fields, message] : cases)
        EXPECT_THAT(FailureOf([fields = fields] { Particles(fields); }), HasSubstr(message));
}

} // namespace
