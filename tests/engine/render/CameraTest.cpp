/*
 * Looks at one camera from several sides: points turned into screen places and back, rays, and the
 * matrices used for drawing, which all have to agree. Expected values come from the geometry of a
 * camera that looks down at the origin from 45 degrees. The last tests turn to scenes: which
 * camera counts as the main one, and which render settings a newly loaded scene starts with.
 */
#include "engine/render/Camera.h"

#include "engine/base/Screen.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class Cameras : public EngineTest {
protected:
    static Camera& BattleCamera() {
        return *Spawn(R"({ "tag": "MainCamera", "position": [0, 5, -5], "rotation": [45, 0, 0],
                           "components": { "Camera": {} } })")
                    .Get<Camera>();
    }
};

TEST_F(Cameras, ScreenPointsRunFromTheBottomLeftAndKnowWhatIsBehind) {
    const Camera& camera = BattleCamera();
    // The camera looks straight at the origin, so it lands in the middle of a 1280 by 720 screen,
    // with the distance from (0, 5, -5), the root of 50, as z.
    EXPECT_THAT(camera.WorldToScreen(Vec3(0)), IsNear(Vec3(640, 360, std::sqrt(50.0f)), 0.01f));
    const Vec3 farRight = camera.WorldToScreen({2, 0, 2});
    EXPECT_GT(farRight.x, 640);
    EXPECT_GT(farRight.y, 360);
    // The point is to the right of the camera but 7.07 behind it; dividing by that negative depth
    // puts it left of the middle.
    const Vec3 behind = camera.WorldToViewport({2, 10, -10});
    EXPECT_LT(behind.z, 0);
    EXPECT_LT(behind.x, 0.5f) << "a point behind the camera is mirrored";
    EXPECT_TRUE(camera.Sees(Bounds::Around(Vec3(0), 1)));
    EXPECT_FALSE(camera.Sees(Bounds::Around({30, 0, 0}, 1)));
}

TEST_F(Cameras, ConversionsAgreeWithEachOtherAndWithTheMatricesInALetterbox) {
    Camera& camera = BattleCamera();
    // The picture fills the middle 60 percent of the screen's height, so a conversion that forgot
    // the offset would be wrong here.
    camera.viewport = Box2::FromSize({0, 0.2f}, {1, 0.6f});
    const Vec3 point{1.5f, 0.5f, 2};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 onScreen = camera.WorldToScreen(point);
        EXPECT_THAT(camera.ScreenToWorld(onScreen), IsNear(point, 0.001f));
        const Ray ray = camera.ScreenPointToRay(onScreen);
        EXPECT_THAT(ray.At(Distance(ray.origin, point)), IsNear(point, 0.001f));
        const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);
        // Dividing by w gives -1 to 1, and halving and adding 0.5 gives 0 to 1, the range that
        // `PixelRect` maps to pixels.
        EXPECT_THAT(camera.PixelRect().At(Vec2(clip) / clip.w * 0.5f + 0.5f), IsNear(Vec2(onScreen), 0.01f));
    }
}

TEST_F(Cameras, OneThatHoldsItsWidthSeesHigherInAPictureNarrowerThanItsShape) {
    Camera& camera = BattleCamera();
    camera.holdWidthBelow = 4.0f / 3;
    // Half the height seen at distance 1. Down to a shape of 4:3 this height is held; at 640 by
    // 900 the width is held at high * 4/3 instead, and the height grows to 4/3 * 900/640 = 1.875
    // times `high`.
    const float high = std::tan(glm::radians(camera.fieldOfView) / 2);
    for (const auto& [screen, halfWidth, halfHeight] :
         {std::tuple{glm::ivec2(1280, 720), high * 16 / 9, high},
          {glm::ivec2(1024, 768), high * 4 / 3, high},
          {glm::ivec2(640, 900), high * 4 / 3, high * 4 / 3 * 900 / 640}}) {
        Screen::Resize(screen);
        // The top right corner of the view at distance 1, so all three viewport values must be 1.
        const Vec3 corner = camera.GetNode().Position() + camera.GetNode().Rotation() * Vec3(halfWidth, halfHeight, 1);
        EXPECT_THAT(camera.WorldToViewport(corner), IsNear(Vec3(1), 0.001f)) << screen.x << "x" << screen.y;
        const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(corner, 1);
        EXPECT_THAT(Vec2(clip) / clip.w, IsNear(Vec2(1), 0.001f)) << screen.x << "x" << screen.y;
    }
}

TEST_F(Cameras, TheMainCameraIsTheRunningOneWithTheTag) {
    // This camera keeps running but has no tag, so it must not step in when the tagged one is
    // switched off.
    Spawn(R"({ "components": { "Camera": {} } })");
    Camera& camera = BattleCamera();
    EXPECT_EQ(Camera::Main(), &camera);
    camera.GetNode().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Cameras, ANewSceneStartsWithItsOwnAirAndNoLightMap) {
    WriteContent("Scenes/Bare.json", "{}");
    WriteContent("Scenes/Foggy.json",
                 R"({ "children": [{ "name": "Air", "components": { "Environment": { "fog": { "end": 7 } } } }] })");
    Restart();
    // Stands for what an earlier scene left behind; loading the next one has to drop it.
    RenderSettings::SetLightMap(std::make_shared<Texture>("Old", Bitmap::Filled({1, 1}, {})));
    Scenes::Load("Foggy");
    Step();
    EXPECT_TRUE(RenderSettings::GetFog().enabled);
    EXPECT_EQ(RenderSettings::GetFog().end, 7);
    EXPECT_TRUE(RenderSettings::LightMaps().empty());
    Scenes::Load("Bare");
    Step();
    // "Bare" names no environment, so the fog of "Foggy" must not last into it.
    EXPECT_FALSE(RenderSettings::GetFog().enabled);
}

} // namespace
