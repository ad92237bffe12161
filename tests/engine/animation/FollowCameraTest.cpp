/*
 * Checks that a follow camera snaps to a new target and then closes the same share of the gap
 * whatever the frame rate.
 */
#include "engine/animation/FollowCamera.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

using Following = EngineTest;

TEST_F(Following, TheCameraJumpsToANewTargetAndThenTrailsAlikeAtAnyFrameRate) {
    for (const int rate : {10, 240}) {
        Node& hero = Spawn(R"({"position": [50, 0, 0], "rotation": [0, 90, 0]})");
        Node& camera = Spawn(R"({"components": {"FollowCamera": {"offset": [0, 3, -4], "damping": 1}}})");
        camera.Get<FollowCamera>()->SetFollow(&hero);
        camera.Get<FollowCamera>()->SetLookAt(&hero);
        Step();
        // The offset ignores the hero's rotation: from (50, 3, -4) the way to the hero is (0, -3,
        // 4) / 5.
        EXPECT_THAT(camera.Forward(), IsNear(Vec3(0, -0.6f, 0.8f), 1e-3f));

        hero.SetPosition({60, 0, 0});
        Step(rate / 2, 1.0f / static_cast<float>(rate));
        hero.Destroy();
        Step();
        // After half a second a tenth of the 10 units is left, so x is 59.
        EXPECT_THAT(camera.Position(), IsNear(Vec3(59, 3, -4), 1e-2f)) << rate;
    }
}

} // namespace
