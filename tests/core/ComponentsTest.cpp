/*
 * Checks small components by spawning nodes from JSON, running the engine for some frames and
 * reading back what the nodes show. The cases cover animated textures, labels that follow a
 * target, position offsets, waypoints, translated texts and the screen adjustment. The expected
 * numbers come from simple geometry, with the camera at the origin looking along positive z.
 */
#include "core/CommonHelper.h"
#include "core/components/UITargetFollower.h"
#include "core/components/WaypointPath.h"
#include "core/defines/GeneralDefine.h"
#include "core/text/TranslatedTextView.h"
#include "core/text/UiLocalizer.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/assets/Material.h"
#include "engine/ui/widgets/Text.h"
#include "game_support/GameTest.h"

namespace Quoril {
namespace {

class CoreComponents : public GameTest {
protected:
    // Written in the constructor because `SetUp` starts the engine, and the texts have to exist by
    // then.
    CoreComponents() {
        WriteContent("Texts/en/Test.data.json", R"({"test.greeting": "Hail, {[who]}", "test.king": "king"})");
        WriteContent("Texts/ru/Test.data.json", R"({"test.greeting": "Привет, {[who]}", "test.king": "король"})");
    }

    void SetUp() override { StartEngine(); }

    static Engine::Camera& SpawnCamera() {
        return *Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})").Get<Engine::Camera>();
    }

    // `animation` is a bare JSON member, name and value, pasted in beside the renderer. The
    // doubled braces are how fmt writes single ones.
    static Engine::Renderer& SpawnSurface(std::string_view animation) {
        const std::string json =
            fmt::format(R"({{"components": {{"MeshRenderer": {{"material": {{}}}}, {}}}}})", animation);
        return *Spawn(json).Get<Engine::Renderer>();
    }
};

TEST_F(CoreComponents, ATextureScrollsBetweenItsDelayAndTheEndOfItsTime) {
    Engine::Renderer& surface = SpawnSurface(R"("UVMoveAnimation": {"fps": 8, "startDelay": 0.5, "playTime": 1})");
    RunFor(0.4f);
    EXPECT_FALSE(surface.IsEnabled());
    RunFor(0.45f);
    EXPECT_TRUE(surface.IsEnabled());
    // At 0.85 s the texture has been moving for 0.35 s and stands at 3/8: it moves in steps of the
    // frame rate, not smoothly.
    EXPECT_EQ(surface.SharedMaterial()->textureOffset, Vec2(0.375f, 0));
    RunFor(0.3f);
    // `playTime` includes the delay: at 1.15 s the surface is hidden, though only 0.65 s have
    // passed since it appeared.
    EXPECT_FALSE(surface.IsEnabled());
}

TEST_F(CoreComponents, ASheetPlaysRowByRowAndOnceIfAsked) {
    Engine::Renderer& surface =
        SpawnSurface(R"("UVTileAnimation": {"xTile": 2, "yTile": 2, "tileCount": 3, "fps": 8, "playMode": "ONCE"})");
    // Runs until the cell shows. Successive calls therefore also check the order of the cells.
    const auto shows = [&](Vec2 cell) {
        return RunUntil([&] { return surface.SharedMaterial()->textureOffset == cell; });
    };
    EXPECT_TRUE(shows({0.5f, 0}));
    EXPECT_TRUE(shows({0, 0.5f}));
    // Three tiles on a 2 by 2 sheet end at the first cell of the second row. After that the
    // surface hides, with the offset left on that last cell.
    RunFor(1);
    EXPECT_FALSE(surface.IsEnabled());
    EXPECT_EQ(surface.SharedMaterial()->textureOffset, Vec2(0, 0.5f));
    EXPECT_THAT(FailureOf([] { SpawnSurface(R"("UVTileAnimation": {"xTile": 0})"); }), testing::HasSubstr("positive"));
}

TEST_F(CoreComponents, ALabelFollowsItsTargetAndHidesBehindTheCamera) {
    SpawnCamera();
    // The height is 6 * tan(30°) / 2, half of what a 60 degree view reaches at a distance of 6. On
    // a screen 768 high that is half of 384, so 192 above the centre.
    Node& target = Spawn(R"({"position": [0, 1.7320508, 6]})");
    Node& label = *Spawn(R"({"template": "UI/Canvas", "children": [{"name": "Tag", "template": "UI/Label",
        "components": {"UITargetFollower": {"_connectedText": "."}}}]})")
                       .FindChild("Tag");
    label.Get<UITargetFollower>()->SetTarget(&target);
    Step();
    EXPECT_THAT(label.Position(), IsNear(Vec3(0, 768 / 4, 0), 0.5f)) << "halfway up to the top of a 60 degree view";
    EXPECT_TRUE(label.Get<Engine::Text>()->IsEnabled());

    target.SetPosition({0, 0, -6});
    Step();
    EXPECT_FALSE(label.Get<Engine::Text>()->IsEnabled());

    const Vec3 last = label.Position();
    // A follower has to outlive its target, and then stays where it was.
    target.Destroy();
    Step();
    EXPECT_EQ(label.Position(), last);
}

TEST_F(CoreComponents, AFollowerWithATopMarginStaysBelowTheBarsButOtherwiseFollows) {
    SpawnCamera();
    Node& target = Spawn(R"({"position": [0, 1.7320508, 6]})");
    Node& plate = *Spawn(R"({"template": "UI/Canvas", "children": [{"name": "Plate", "template": "UI/Label",
        "with": {"size": [200, 40]}, "components": {"UITargetFollower": {"_topMargin": 120}}}]})")
                       .FindChild("Plate");
    plate.Get<UITargetFollower>()->SetTarget(&target);
    Step();
    EXPECT_THAT(plate.Position(), IsNear(Vec3(0, 768 / 4, 0), 0.5f)) << "well below the margin";

    // Unclamped, the plate would be some 2200 above the centre. The margin holds it at 384 - 120,
    // less half its own height of 40, which gives 244; sideways it still follows.
    target.SetPosition({3, 20, 6});
    Step();
    EXPECT_NEAR(plate.Position().y, 768 / 2 - 120 - 20, 0.5f) << "its top edge at the margin";
    EXPECT_GT(plate.Position().x, 0) << "still beside its target";
}

TEST_F(CoreComponents, OffsetsAndWaypointsIgnoreTheTurnOfTheirNode) {
    Node& root = Spawn(R"({"position": [10, 0, 5], "rotation": [0, 90, 0], "components": {"WaypointPath": {}},
        "children": [{"name": "Lamp", "position": [0, 0, 1], "components": {"KeepStartPositionOffset": {}}}]})");
    // Lets the components start while the root is still turned and away from the origin.
    Step();
    root.SetPosition({});
    root.SetRotation({});
    Step();
    // The quarter turn had put the lamp at (1, 0, 0) from the root, and that offset stays. As an
    // ordinary child it would now be at (0, 0, 1).
    EXPECT_THAT(root.FindChild("Lamp")->Position(), IsNear(Vec3(1, 0, 0), 1e-4f));
    const WaypointPath& path = *root.Get<WaypointPath>();
    // The root's first position plus (2, 0.1, 2), neither turned with the root nor moved along
    // with it afterwards.
    EXPECT_EQ(path[1]->position, Vec3(12, 0.1f, 7));
    EXPECT_EQ(path[path.Length()], nullptr);
}

TEST_F(CoreComponents, AViewShowsItsTermInThePlayersLanguage) {
    Node& label = Spawn(R"({"template": "UI/Label", "components": {"TranslatedParamsTextView": {}}})");
    auto& view = *label.Get<TranslatedParamsTextView>();
    view.ShowParted("test.king", " 1");
    view.ShowParted("test.king", " 2");
    // The second call replaces the first suffix instead of adding to it.
    EXPECT_EQ(view.TextLabel()->GetText(), "king 2");

    // The spaces around the term are ignored. The parameter is itself a term and gets translated
    // too, and the change of language reaches the view without another `Show`.
    view.Show(" test.greeting ");
    view.SetParam("who", "test.king");
    Engine::Localization::SetLanguage("ru");
    EXPECT_EQ(view.TextLabel()->GetText(), "Привет, король");
    // An unknown term comes back unchanged, spaces included.
    EXPECT_EQ(UiLocalizer::GetLocalization(" no such term "), " no such term ");
}

TEST_F(CoreComponents, ANarrowScreenGetsBarsAboveAndBelow) {
    Engine::Camera& camera = SpawnCamera();
    GeneralDefine::m_bNeedScreenAdjust = true;
    // The picture gets no narrower than 4:3. A width of 1280 allows a height of 960, leaving bars
    // of 32 above and below; 2048 by 1024 is wide enough to fill the screen.
    for (auto [width, height] : {std::pair{1280, 960.0f}, {2048, 1024.0f}}) {
        Engine::Screen::Resize({width, 1024});
        CommonHelper::SetScreenAdjust(nullptr, &camera);
        EXPECT_NEAR(camera.PixelRect().min.y, (1024 - height) / 2, 0.01f);
        EXPECT_NEAR(camera.PixelRect().Size().y, height, 0.01f);
    }
}

} // namespace
} // namespace Quoril
