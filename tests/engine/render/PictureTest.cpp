/*
 * Draws small scenes into an 80 by 80 offscreen window and compares single pixels with the colours
 * that the scene should give. The fixture opens the window and spawns a camera under plain white
 * light; its helpers add quads and read back points given in world units. Where colours alone
 * can't tell, the tests count draw calls, triangles, programs made, or pixels and vertices still
 * held in memory. Several tests replace the window halfway, which destroys the old one first, to
 * see what has to be sent again. The last tests draw no pictures: they write image files, restart
 * the engine, and check the sizes read and the failures that name a bad file.
 */
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Shapes.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/gpu/GpuShader.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/overlay/Overlay.h"
#include "engine/render/overlay/OverlayPainter.h"
#include "engine/scene/Type.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/paint/Atlas.h"
#include "support/EngineTest.h"

#include <GLES3/gl3.h>

using namespace Engine;
using testing::HasSubstr;

namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, Black = Color::Black();

// Alpha is dropped, so only red, green and blue count. The distance allowed, 0.04, is about ten
// steps of 255 in one channel, which leaves room for rounding in blends.
MATCHER_P(Shows, color, "") { return glm::distance(Vec3(arg), Vec3(color.ToVec4())) < 0.04f; }

// An overlay whose drawing each test supplies as a function. The function must be set before the
// next picture, since calling an empty std::function throws.
struct Sketch : Overlay {
    float OverlayDepth() const override { return depth; }
    void Paint(OverlayPainter& painter) override { paint(painter); }

    // At 1 the sketch is painted over what the camera drew; a depth of -1 puts it before the
    // camera, which then clears it away.
    float depth = 1;
    // The lambdas given here mostly capture locals of the test by reference, so those locals must
    // live until the last picture that paints the sketch.
    std::function<void(OverlayPainter&)> paint;
};

// Joint matrices that stay as the test sets them. The span looks straight into the vector, so
// resizing the vector makes an earlier span invalid.
struct FixedSkin : SkinSource {
    std::span<const Mat4> SkinMatrices() override { return matrices; }

    std::vector<Mat4> matrices;
};

/// A camera sees x and y from -4 to 4, ten pixels to the unit, in light that leaves colours as they are.
class Picture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An orthographic size of 4 is half the height seen: 8 units over 80 pixels makes ten
        // pixels to the unit.
        m_Window.emplace(WindowOptions{.size{80, 80}, .offscreen = true});
        // The camera stands at z -10 and looks towards greater z, so of two quads the one with the
        // smaller z is in front. White ambient light with no key light leaves a material's colour
        // unchanged.
        m_Camera = Spawn(R"({ "position": [0, 0, -10], "components": {
            "Camera": { "orthographic": true, "orthographicSize": 4, "background": "#000000" },
            "Environment": { "ambient": "#ffffff", "sky": "#000000", "keyIntensity": 0 } } })")
                       .Get<Camera>();
    }

    // The material is the inside of a JSON object, without its braces; an empty string leaves the
    // defaults, which show as plain white. A scale of 2 makes the quad reach one unit to each side
    // of its place, so one at x 2 covers x from 1 to 3.
    static MeshRenderer& Quad(Vec3 place, std::string_view material, Node* parent = nullptr) {
        Node& node = Spawn(
            fmt::format(
                R"({{ "scale": 2, "components": {{ "MeshRenderer": {{ "mesh": "Quad", "material": {{ {} }} }} }} }})",
                material),
            parent);
        node.SetPosition(place);
        return *node.Get<MeshRenderer>();
    }

    // Two equal rows for each colour: the middle of either half lies between rows of one colour,
    // so filtering between them still gives that colour pure.
    static Asset<Texture> Column(Color top, Color bottom) {
        const Rgba above = Rgba::From(top), below = Rgba::From(bottom);
        return std::make_shared<Texture>("Column", Bitmap{{1, 4}, {above, above, below, below}});
    }

    // Takes a new picture at each call, so changes to the scene show without a Draw before it.
    // Rows count down from the top, hence the minus: At(1.5, 2) reads column 55, row 20. A point
    // must stay below x 4 and above y -4, as x 4 would be column 80 while the last is 79.
    Vec4 At(float x, float y) {
        return m_Window->Screenshot()
            .At(static_cast<int>(40 + x * 10), static_cast<int>(40 - y * 10))
            .ToColor()
            .ToVec4();
    }

    // Optional so that a test can emplace a second window; emplace destroys the first before it
    // makes the next.
    std::optional<Window> m_Window;
    // Points at a component of the spawned node and doesn't own it.
    Camera* m_Camera = nullptr;
};

TEST_F(Picture, NearHidesFarAndOnlyFrontsShow) {
    Quad({2, 2, 0}, R"("color": "#ff0000")");
    // The green quad covers x 0 to 2 and lies behind the red one, which covers 1 to 3. They
    // overlap at 1.5, where red must win although green was added later; at 0.5 green stands
    // alone.
    Quad({1, 2, 1}, R"("color": "#00ff00")");
    // Turned half round, the quad has its back to the camera and must leave the background black.
    Quad({-2, 2, 0}, "").GetNode().SetRotation(AngleAxis(180, Axis::Up));
    // A negative scale on one axis reverses the winding of the triangles, so culling by winding
    // alone would take this front for a back.
    Quad({-2, -2, 0}, R"("color": "#0000ff")").GetNode().SetLocalScale({-2, 2, 2});
    EXPECT_THAT(At(1.5f, 2), Shows(Red));
    EXPECT_THAT(At(0.5f, 2), Shows(Green));
    EXPECT_THAT(At(-2, 2), Shows(Black));
    EXPECT_THAT(At(-2, -2), Shows(Blue)) << "a mirrored mesh keeps its front";
}

TEST_F(Picture, ASilhouetteShowsOnlyWhereSomethingHidesItsRenderer) {
    Quad({0, 0, 0}, R"("color": "#ff0000")");
    // Hidden covers x 0 to 2 at z 1 and the red quad x -1 to 1 at z 0, so it is covered from 0 to
    // 1 and in plain sight from 1 to 2.
    MeshRenderer& hidden = Quad({1, 0, 1}, R"("color": "#00ff00", "queue": 2002)");
    auto silhouette = std::make_shared<Material>("Custom/Silhouette");
    silhouette->SetColor("_OutlineColor", Blue);
    // One below the queue of the renderer itself, so that the silhouette is drawn before the green
    // quad.
    silhouette->SetQueue(2001);
    hidden.SetBehind(silhouette);
    const Vec4 hiddenPart = At(0.5f, 0);
    // The silhouette mixes with what hides the renderer: blue has to appear while most of the red
    // stays, so both channels are checked against bounds and not one exact colour.
    EXPECT_GT(hiddenPart.b, 0.1f) << "seen through the red";
    EXPECT_GT(hiddenPart.r, 0.8f);
    EXPECT_THAT(At(1.5f, 0), Shows(Green)) << "in plain sight it is itself";
    EXPECT_THAT(At(-0.5f, 0), Shows(Red));
}

TEST_F(Picture, MaterialsBlendOverWhatIsBehind) {
    Quad({0, 0, 0}, R"("color": "#0000ff")");
    // Alpha 80 in hexadecimal is 128 of 255, about a half. Over blue, blending gives half red and
    // half blue, while adding keeps the whole blue and puts half red on top. The cases at z 1 lie
    // behind the blue quad: the additive one is hidden by depth, but the one with the very high
    // queue shows all the same. The outline colour with no alpha leaves the blue as it was.
    const std::tuple<const char*, float, Color> cases[] = {
        {R"("shader": "Transparent/Diffuse", "color": "#ff000080")", -1, {0.5f, 0, 0.5f}},
        {R"("shader": "Unlit/Transparent", "color": "#ff000080")", -1, {0.5f, 0, 0.5f}},
        {R"("shader": "Effect/Additive", "color": "#ff000080")", -1, {0.5f, 0, 1}},
        {R"("shader": "Effect/Additive", "color": "#ff0000")", 1, Blue},
        {R"("shader": "Unlit/Transparent", "color": "#ff0000", "queue": 1000001)", 1, Red},
        {R"("shader": "Custom/OutlineShader", "_OutlineColor": "#ff000000")", -1, Blue},
    };
    for (const auto& [material, z, expected] : cases) {
        Node& node = Quad({0, 0, z}, material).GetNode();
        EXPECT_THAT(At(0, 0), Shows(expected)) << material;
        // Without this the quad would still be there to blend with the next case.
        node.Destroy();
    }
}

TEST_F(Picture, EveryShippedShaderDraws) {
    // Goes by the shaders found in the resources, so a new one is tested without being named here.
    for (const std::string& path : Resources::List<Shader>()) {
        const Asset<Shader> shader = Resources::Load<Shader>(path);
        Node& node =
            Quad({}, fmt::format(R"("shader": "{}", "texture": "Textures/Effects/Blob")", shader->name)).GetNode();
        Spawn(R"({ "components": { "Light": {}, "LightMapArea": { "texture": "Textures/Effects/Blob" } } })", &node);
        // A hidden shader needs something before it, which the silhouette's own test gives.
        if (shader->hidden)
            Quad({0, 0, -1}, R"("color": "#ff0000")", &node);
        // The shaders light and blend differently, so the check asks only for some red and not for
        // one colour.
        EXPECT_GT(At(0, 0).r, 0.1f) << path;
        node.Destroy();
    }
}

TEST_F(Picture, AFlashTintsOnlyTheRendererThatOwnsTheMaterial) {
    MeshRenderer& flashed = Quad({-2, 0, 0}, R"("color": "#000000")");
    // The second quad takes the shared material before the first asks for its own, so both use one
    // material up to that point.
    Quad({2, 0, 0}, "").SetMaterial(flashed.SharedMaterial());
    // The base colour is black, so any green read on the left can only come from the added white.
    // The right quad must stay black, as the change belongs to the left renderer's own copy.
    flashed.OwnMaterial()->SetColor("_AddColor", Color::White());
    EXPECT_GT(At(-2, 0).g, 0.2f);
    EXPECT_THAT(At(2, 0), Shows(Black));
}

TEST_F(Picture, FogTakesItsShareInEveryMode) {
    Quad({0, 0, 0}, R"("color": "#ff0000")");
    // The camera is 10 units from the quad. Linear: (25 - 10) / (25 - 5) = 0.75. Exponential: e to
    // the power of -(0.05 * 10), or 0.607. Squared: e to the power of -(0.5 * 0.5), or 0.779. That
    // share stays red and the rest turns to the blue of the fog.
    for (const auto& [mode, clarity] :
         {std::pair{FogMode::Linear, 0.75f}, {FogMode::Exponential, 0.607f}, {FogMode::ExponentialSquared, 0.779f}}) {
        RenderSettings::GetFog() = {
            .enabled = true, .mode = mode, .color = Blue, .density = 0.05f, .start = 5, .end = 25};
        EXPECT_THAT(At(0, 0), Shows((Color{clarity, 0, 1 - clarity}))) << EnumName(mode);
    }
}

TEST_F(Picture, TheSkyAndWhatFadesIntoItTurnFromTheFogsColourToTheColourAbove) {
    // In perspective the arguments of At are only places in the picture, from -4 to 4, and no
    // longer world units.
    m_Camera->orthographic = false;
    // With a background colour the camera would clear to that; the sky shows only when there is
    // none.
    m_Camera->background.reset();
    // The fog is complete one unit from the camera, so any mesh farther away has lost its own
    // colour.
    RenderSettings::GetFog() = {.enabled = true, .color = Blue, .start = 0, .end = 1, .above = Red};
    EXPECT_THAT(At(0, -3.5f), Shows(Blue)) << "the sky below the horizon";
    EXPECT_THAT(At(0, 3.5f), Shows(Red)) << "the sky overhead";
    const Vec4 horizon = At(0, 0.4f);
    // Near the horizon the two colours run into each other, so some of each is expected.
    EXPECT_GT(horizon.r, 0.1f);
    EXPECT_GT(horizon.b, 0.1f);

    // The quads are green and some twenty units away. No green may be left: each must match the
    // sky behind it, blue below and red above.
    for (const float height : {-8.0f, 8.0f})
        Quad({0, height, 10}, R"("color": "#00ff00")");
    EXPECT_THAT(At(0, -1.8f), Shows(Blue)) << "lost in the fog below the horizon";
    EXPECT_THAT(At(0, 1.8f), Shows(Red)) << "lost in the sky above it";

    RenderSettings::GetFog().above.reset();
    EXPECT_THAT(At(0, 3.5f), Shows(Blue)) << "one colour without a sky";
}

TEST_F(Picture, TheLightMapTurnsWithItsNodeAndSparesWhatGlows) {
    // The camera hangs above the map and looks straight down, so the top of the picture is towards
    // greater z.
    m_Camera->GetNode().SetPosition({0, 10, 0});
    m_Camera->GetNode().SetRotation(FromEuler({90, 0, 0}));
    // The area runs from -0.5 to 0.5 in the node's own units. Scaled by 8, it covers the 8 units
    // in view.
    Node& map = Spawn(R"({ "scale": 8, "components": { "LightMapArea": { "min": -0.5, "max": 0.5 },
        "MeshRenderer": { "mesh": "Plane", "material": { "color": "#808080", "glowInAlpha": true } } } })");
    // The values expected are twice the product of surface and light map: grey 0.5 times red 1,
    // doubled, is full red, and 0.5 times 0.5, doubled, is 0.5.
    RenderSettings::SetLightMap(Column(Red, {0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(At(0, -3), Shows(Red));
    EXPECT_THAT(At(0, 3), Shows((Color{0.5f, 0.5f, 0.5f})));
    // A quarter turn carries the red half from the bottom of the picture to its left, which shows
    // that the map is looked up in the node's space and not the world's.
    map.SetRotation(AngleAxis(90, Axis::Up));
    EXPECT_THAT(At(-3, 0), Shows(Red));

    Mesh& mesh = *map.Get<MeshRenderer>()->OwnMesh();
    // The material takes its glow from alpha, and a vertex alpha of 0 takes the surface out of the
    // light map. Where pure red stood, with no green, the grey of the surface comes back.
    for (Mesh::Vertex& vertex : mesh.vertices)
        vertex.color.a = 0;
    // The vertices were edited in place, so the mesh has to be told before the next picture.
    mesh.Changed();
    EXPECT_GT(At(-3, 0).g, 0.5f);
}

TEST_F(Picture, SkinsBendAlikeInEveryProgramAndWhenBaked) {
    // Few and many joints, and whole and split weights, must give the same picture.
    for (const auto& [jointCount, weight] : {std::pair{2, 1.0f}, {2, 0.5f}, {100, 1.0f}}) {
        // A copy, so that the bindings don't end up in the quad that other renderers share.
        const auto mesh = std::make_shared<Mesh>(*Shapes::Quad());
        // All four vertices follow the last joint by the weight and joint 0, which stays at rest,
        // by what remains.
        mesh->bindings.assign(4, {{static_cast<std::uint16_t>(jointCount - 1), 0}, {weight, 1 - weight, 0, 0}});
        const auto skin = std::make_shared<FixedSkin>();
        skin->matrices.assign(jointCount, Mat4(1));
        // Dividing by the weight makes each case move by 2: at weight 0.5 the last joint moves 4,
        // and 0.5 * 4 + 0.5 * 0 = 2.
        skin->matrices.back() = Compose({2 / weight, 0, 0}, Quat(), Vec3(1));
        auto& renderer = Spawn(R"({ "position": [0, 2, 0] })").Add<SkinnedMeshRenderer>();
        renderer.SetMesh(mesh);
        renderer.SetSkin(skin);
        renderer.SetMaterial(std::make_shared<Material>());
        EXPECT_THAT(At(2, 2), Shows(Color::White())) << jointCount << " joints, weight " << weight;
        // The baked mesh is in the node's own space, so its centre is at (2, 0, 0) without the
        // node's height of 2.
        EXPECT_THAT(renderer.BakeMesh()->GetBounds().Center(), IsNear(Vec3(2, 0, 0), 0.001f));
        renderer.GetNode().Destroy();
    }
}

TEST_F(Picture, ACameraFillsATextureTheRightWayUpWithItsLayersOnly) {
    const auto texture = std::make_shared<RenderTexture>("Film", glm::ivec2(32));
    // This camera sees y from -2 to 2 and only layer 7. The red quad covers y 0 to 2, so the upper
    // half of the film is red in its middle and the lower half is the blue background.
    Node& film = Spawn(R"({ "position": [0, 0, -10], "components": { "Camera": {
        "orthographic": true, "orthographicSize": 2, "layers": [7], "background": "#0000ff" } } })");
    film.Get<Camera>()->target = texture;
    Quad({0, 1, 0}, R"("color": "#ff0000")").GetNode().SetLayer(7);
    // The window's camera must not see the red quad itself, or y 1.5 would be red and not black.
    m_Camera->layers = LayerMask::Of(0);
    Quad({0, 0, 0}, "").OwnMaterial()->texture = texture;
    // A film stored upside down would swap red and blue at these two points.
    EXPECT_THAT(At(0, 0.5f), Shows(Red));
    EXPECT_THAT(At(0, -0.5f), Shows(Blue));
    EXPECT_THAT(At(0, 1.5f), Shows(Black));
}

TEST_F(Picture, ABatchIsOneCallYetItsRenderersCanStillChange) {
    Node& map = Spawn(R"({ "components": { "StaticBatch": {} } })");
    MeshRenderer& hidden = Quad({1, 1, 0}, "", &map);
    MeshRenderer& moved = Quad({1, 3, 0}, "", &map);
    MeshRenderer& painted = Quad({3, 1, 0}, "", &map);
    MeshRenderer& destroyed = Quad({3, 3, 0}, "", &map);
    // Far out of sight, so its triangles must not be counted: the four quads in view have two
    // each, which makes the 8.
    Quad({100, 0, 0}, "", &map);
    const FrameStats stats = m_Window->Draw();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 8);

    // Four ways to change a renderer that is already merged: switched off, moved, given its own
    // material, destroyed. Each must leave the batch or be drawn anew without disturbing the
    // others.
    hidden.GetNode().SetActive(false);
    moved.GetNode().SetPosition({-2, -2, 0});
    painted.OwnMaterial()->color = Red;
    destroyed.GetNode().Destroy();
    for (const Vec2& gone : {Vec2(1, 1), Vec2(1, 3), Vec2(3, 3)})
        EXPECT_THAT(At(gone.x, gone.y), Shows(Black));
    EXPECT_THAT(At(-2, -2), Shows(Color::White()));
    EXPECT_THAT(At(3, 1), Shows(Red));
    // What was switched off must also find its way back into the picture.
    hidden.GetNode().SetActive(true);
    EXPECT_THAT(At(1, 1), Shows(Color::White()));
}

TEST_F(Picture, ABatchMergesEveryChunkAsItGathersAndLaterOnlyThoseThatChanged) {
    Node& map = Spawn(R"({ "components": { "StaticBatch": {} } })");
    MeshRenderer& near = Quad({1, 1, 0}, "", &map);
    // These lie so far out that they fall into chunks which the camera doesn't see.
    for (const float x : {100.0f, 200.0f})
        Quad({x, 0, 0}, "", &map);
    m_Window->Draw();
    const StaticBatch& batch = *map.Get<StaticBatch>();
    EXPECT_EQ(batch.ChunksToMerge(), 0u) << "the chunks out of sight are merged too";
    // Switching the renderer off makes its chunk stale; the next Draw merges it again, so the
    // count must be back at zero.
    near.GetNode().SetActive(false);
    m_Window->Draw();
    EXPECT_THAT(At(1, 1), Shows(Black));
    EXPECT_EQ(batch.ChunksToMerge(), 0u);
}

TEST_F(Picture, ABatchKeepsOnlyTheChunksThatTheCardHasYetToSeeAndMergesThemAgainForTheNextWindow) {
    Node& map = Spawn(R"({ "components": { "StaticBatch": {} } })");
    Quad({1, 1, 0}, R"("color": "#ff0000")", &map);
    // Three quads close together, out of sight, with four vertices each: the 12 kept below are
    // theirs alone, and the red quad in view adds none.
    for (const float x : {100.0f, 100.5f, 101.0f})
        Quad({x, 0, 0}, "", &map);
    m_Window->Draw();
    m_Window->Draw();
    const StaticBatch& batch = *map.Get<StaticBatch>();
    EXPECT_EQ(batch.KeptVertices(), 12u) << "the chunk in sight is on the card, the one out of sight not yet, and it "
                                            "holds no room to spare";
    EXPECT_THAT(At(1, 1), Shows(Red));

    // The new window has none of the old one's buffers, and the red chunk was no longer kept in
    // memory, so it must be merged from its renderers again.
    m_Window.emplace(WindowOptions{.size{80, 80}, .offscreen = true});
    EXPECT_THAT(At(1, 1), Shows(Red));
    EXPECT_THAT(At(-1, -1), Shows(Black));
}

TEST_F(Picture, UnlitMeshesWithMaterialsOfTheirOwnShareACall) {
    const Asset<Texture> texture = Column(Red, Green);
    for (const float x : {-2.0f, 2.0f}) {
        // Each quad asks for a material of its own; the two then differ only in their texture
        // offset, and that must not split the call.
        Material& material = *Quad({x, 0, 0}, R"("shader": "Unlit/Transparent")").OwnMaterial();
        material.texture = texture;
        material.textureScale = {1, 0.5f};
        // With a scale of 0.5 the left quad shows the first half of the texture's height, which is
        // red, and the right one the second half, which is green.
        material.textureOffset = {0, x < 0 ? 0 : 0.5f};
    }
    EXPECT_EQ(m_Window->Draw().drawCalls, 1);
    EXPECT_THAT(At(-2, 0), Shows(Red));
    EXPECT_THAT(At(2, 0), Shows(Green));
}

TEST_F(Picture, OverlaysKeepPaintersOrderWhileTheyBatchAndClip) {
    const auto texture = std::make_shared<Texture>("Atlas", Bitmap::Filled({1, 1}, Rgba::From(Green)));
    // Overlay coordinates are pixels from the lower left corner, with y upwards, unlike the rows
    // of a texture.
    Spawn("{}").Add<Sketch>().paint = [&](OverlayPainter& painter) {
        painter.Quad(nullptr, {{0, 0}, {20, 20}}, Red);
        painter.Quad(texture.get(), {{0, 0}, {40, 10}});
        // Touches nothing painted since the first red quad, so it can join that quad's call
        // without a change to the picture.
        painter.Quad(nullptr, {{60, 0}, {80, 20}}, Red);
        // Lies across the textured quad, so it must be drawn after it and can't join the earlier
        // plain quads.
        painter.Quad(nullptr, {{30, 0}, {40, 20}}, Blue);
        // Only the part of the next quad inside the clip may show: x 20 at height 70 is blue,
        // while x 60 at the same height stays black.
        painter.SetClip(Box2{{0, 60}, {40, 80}});
        painter.Quad(nullptr, {{0, 40}, {80, 80}}, Blue);
    };
    // The two reds together, the textured quad, the blue one, and the clipped one: four calls for
    // five quads.
    EXPECT_EQ(m_Window->Draw().drawCalls, 4);
    EXPECT_THAT(At(-3.5f, -3.5f), Shows(Green));
    EXPECT_THAT(At(-0.5f, -3.5f), Shows(Blue));
    EXPECT_THAT(At(-2, 3), Shows(Blue));
    EXPECT_THAT(At(2, 3), Shows(Black));
    texture->Write({0, 0}, Bitmap::Filled({1, 1}, Rgba::From(Red)));
    // Pixel 25 is covered by the textured quad alone, since the red one ends at 20, so the red
    // seen here is the newly written pixel.
    EXPECT_THAT(At(-1.5f, -3.5f), Shows(Red));
}

TEST_F(Picture, WritesInSeveralPlacesOfAPictureShowAndLeaveTheRestAsItWas) {
    // Ten pixels of the screen to each of the texture's, and each point below the corner between four of them.
    const auto texture = std::make_shared<Texture>("Atlas", Bitmap::Filled({8, 8}, Rgba::From(Green)));
    Spawn("{}").Add<Sketch>().paint = [&](OverlayPainter& painter) { painter.Quad(texture.get(), {{0, 0}, {80, 80}}); };
    // Puts the green picture on the card first, so that the two writes have to reach a texture
    // already there.
    m_Window->Draw();
    texture->Write({5, 1}, Bitmap::Filled({2, 2}, Rgba::From(Red)));
    texture->Write({1, 5}, Bitmap::Filled({3, 2}, Rgba::From(Blue)));
    // The red write covers columns 5 to 6 and rows 1 to 2, the blue one columns 1 to 3 and rows 5
    // to 6. The green points lie inside the rectangle around both writes but in neither, so they
    // show whether anything between was overwritten.
    const struct {
        glm::ivec2 point;
        Color color;
    } cases[] = {{{6, 2}, Red}, {{2, 6}, Blue}, {{3, 6}, Blue}, {{2, 2}, Green}, {{6, 6}, Green}, {{4, 4}, Green}};
    for (const auto& [point, color] : cases)
        EXPECT_THAT(At(-4 + point.x, 4 - point.y), Shows(color)) << point.x << ", " << point.y;
}

TEST_F(Picture, AHalfClearPixelShowsHalfItsColourWhetherTheTextureWasMadeWithItOrItWasWrittenLater) {
    // Alpha 128 over black gives 0.5. Multiplying by alpha twice would give about 0.25, and not at
    // all would give 1.
    const Rgba halfRed{255, 0, 0, 128}, clear{0, 0, 0, 0};
    const auto madeWith = std::make_shared<Texture>("Made", Bitmap::Filled({4, 4}, halfRed));
    const auto writtenLater = std::make_shared<Texture>("Atlas", Bitmap::Filled({4, 4}, clear));
    writtenLater->Write({0, 0}, Bitmap::Filled({4, 4}, halfRed));
    Spawn("{}").Add<Sketch>().paint = [&](OverlayPainter& painter) {
        painter.Quad(madeWith.get(), {{0, 0}, {40, 40}});
        painter.Quad(writtenLater.get(), {{40, 0}, {80, 40}});
    };
    EXPECT_THAT(At(-2, -2), Shows(Color(0.5f, 0, 0)));
    EXPECT_THAT(At(2, -2), Shows(Color(0.5f, 0, 0)));
}

TEST_F(Picture, APatchedTextureShowsWhatWasWrittenAndKeepsNoneOfItOnceTheCardHasIt) {
    // A patched texture holds only the pieces written and not yet sent. Two halves of 4 by 8 make
    // the 64 pixels held, and the picture taken by At releases them.
    const auto page = Texture::Patched("Atlas", {8, 8});
    page->Write({0, 0}, Bitmap::Filled({4, 8}, Rgba::From(Red)));
    page->Write({4, 0}, Bitmap::Filled({4, 8}, Rgba::From(Green)));
    EXPECT_EQ(page->HeldPixels(), 64u);
    Spawn("{}").Add<Sketch>().paint = [&](OverlayPainter& painter) { painter.Quad(page.get(), {{0, 0}, {80, 80}}); };
    EXPECT_THAT(At(-2, 0), Shows(Red));
    EXPECT_THAT(At(2, 0), Shows(Green));
    EXPECT_EQ(page->HeldPixels(), 0u) << "a page of the atlas held its whole picture beside the card's";

    // Rows count from the top, so a patch at row 4 covers the lower right quarter and the upper
    // right one must still be green.
    page->Write({4, 4}, Bitmap::Filled({4, 4}, Rgba::From(Blue)));
    EXPECT_THAT(At(2, -2), Shows(Blue));
    EXPECT_THAT(At(2, 2), Shows(Green));
    EXPECT_EQ(page->HeldPixels(), 0u);
    EXPECT_FALSE(page->HasLostPatches());
    // The patches were let go once sent, so a new window can't get them back from the texture; the
    // page reports this, and its user has to write them again.
    m_Window.emplace(WindowOptions{.size{80, 80}, .offscreen = true});
    EXPECT_TRUE(page->HasLostPatches()) << "the next window has nothing of it";
}

TEST_F(Picture, TheAtlasHoldsNoPageAheadOfNeedNorOneThatOnlyAnEarlierSceneFilledAndStartsAfreshInTheNextWindow) {
    Atlas atlas;
    atlas.Tidy(1);
    // Three 600-pixel sprites go on a shelf, and two shelves fill most of a page.
    const auto picture = std::make_shared<Texture>("Big", Bitmap::Filled({600, 600}, Rgba::From(Red)));
    const auto sprite = std::make_shared<Sprite>(picture, Vec4(0));
    const Texture* first = nullptr;
    // Six sizes from 600 down to 595. Each is a scale of its own and so a patch of its own, where
    // asking for the same scale again could be answered with the patch already packed.
    for (int size = 600; size > 594; --size) {
        const Texture* page = atlas.SpritePatch(sprite, static_cast<float>(size) / 600, false).texture;
        // The first round stores its page in first and compares it with itself; the later rounds
        // compare with that one.
        EXPECT_EQ(page, first ? first : (first = page)) << "six sprites fill one page";
    }
    for (const auto& [texture, clamp] : RenderWorld::TexturesToSend())
        EXPECT_NE(texture.lock()->Name(), "Atlas") << "no page is made, nor sent, before it is needed";
    EXPECT_NE(atlas.SpritePatch(sprite, 0.9f, false).texture, first) << "the seventh needs another";
    // Leaving the scene drops the patches and their unsent pixels but keeps the first page, into
    // which the next sprite goes.
    atlas.LeaveScene();
    EXPECT_EQ(atlas.PatchCount(), 0u) << "the next scene packs anew what it shows";
    EXPECT_EQ(first->HeldPixels(), 0u) << "nor are the pixels that no card saw kept, as without a window";
    EXPECT_EQ(atlas.SpritePatch(sprite, 0.5f, false).texture, first) << "into the page that was kept";

    const Atlas::Patch patch = atlas.SpritePatch(sprite, 1, false);
    Spawn("{}").Add<Sketch>().paint = [&](OverlayPainter& painter) {
        painter.Quad(patch.texture, {{0, 0}, {80, 80}}, Color::White(), patch.uv);
    };
    EXPECT_THAT(At(0, 0), Shows(Red));
    m_Window.emplace(WindowOptions{.size{80, 80}, .offscreen = true});
    // The atlas lives through the change of window, and Tidy is where it drops patches whose
    // pixels are gone.
    atlas.Tidy(1);
    EXPECT_EQ(atlas.PatchCount(), 0u) << "what it had packed went with the window";
}

TEST_F(Picture, TexturesThatGoBeforeAnyPictureIsDrawnAreNotHeldForOne) {
    // As in a run without pictures: renderers come and go, each with a texture of its own, and nothing is drawn.
    std::weak_ptr<const Texture> first;
    for (int shown = 0; shown < 1000; ++shown) {
        MeshRenderer& quad = Quad({0, 0, 0}, R"("shader": "Unlit/Transparent")");
        const auto texture = std::make_shared<Texture>("Passing", Bitmap::Filled({1, 1}, Rgba::From(Red)));
        if (!shown)
            first = texture;
        quad.OwnMaterial()->texture = texture;
        // Switched on again with its texture, which lists it for the next picture.
        quad.GetNode().SetActive(false);
        quad.GetNode().SetActive(true);
        quad.GetNode().Destroy();
        Step();
    }
    EXPECT_TRUE(first.expired()) << "nothing else holds the textures";
    // Far fewer than the 1000 listed, so entries for textures that are gone must be cleared away
    // even though no picture is ever drawn.
    EXPECT_LT(RenderWorld::TexturesToSend().size(), 200u) << "the list kept every texture that had gone";
}

TEST_F(Picture, RehearsalsBeforeAnyPictureIsDrawnAreListedOnceAndOnlyWhileTheirRenderersLive) {
    // As in a run without pictures, where each battle's panel rehearses its portrait as the scene starts.
    MeshRenderer& kept = Quad({0, 0, 0}, R"("shader": "Unlit/Opaque")");
    for (int opened = 0; opened < 1000; ++opened) {
        kept.Rehearse();
        MeshRenderer& passing = Quad({0, 0, 0}, R"("shader": "Unlit/Opaque")");
        passing.Rehearse();
        passing.GetNode().Destroy();
        Step();
    }
    const std::vector<Ref<Renderer>>& listed = RenderWorld::Rehearsals();
    // At most the one that lives and one passing renderer not yet cleared away.
    EXPECT_LE(listed.size(), 2u) << "the list kept a rehearsal of every renderer that had gone";
    EXPECT_EQ(std::ranges::count(listed, &kept, &Ref<Renderer>::Get), 1) << "the one that lives is listed once";
}

TEST_F(Picture, AGatheringAtlasMakesWhatItNotedAllAtOnceEachInItsPlace) {
    Atlas atlas;
    atlas.Tidy(1);
    std::vector<std::pair<Asset<Sprite>, Color>> sprites;
    for (int i = 0; i < 24; ++i) {
        const Color color = std::array{Red, Green, Blue}[i % 3];
        // The sides run from 4 to 43 pixels and all differ, as in 4, 11, 18 and so on up to 39,
        // then 6. With the colours taking turns, a patch put in its neighbour's place would show
        // the wrong one.
        const int side = 4 + (i * 7) % 40;
        const auto picture = std::make_shared<Texture>("Plain", Bitmap::Filled({side, side}, Rgba::From(color)));
        sprites.emplace_back(std::make_shared<Sprite>(picture, Vec4(0)), color);
    }
    // From here SpritePatch only notes the sprite and hands back its own texture; PackGathered
    // then makes the noted patches together.
    atlas.Gather();
    for (const auto& [sprite, color] : sprites)
        EXPECT_EQ(atlas.SpritePatch(sprite, 1, false).texture->Name(), "Plain") << "it stands in for itself meanwhile";
    EXPECT_EQ(atlas.PatchCount(), 0u);
    atlas.PackGathered();
    EXPECT_EQ(atlas.PatchCount(), sprites.size());
    // The sketch holds this by reference, so giving it a new patch in the loop below changes what
    // the next picture paints.
    Atlas::Patch patch;
    Spawn("{}").Add<Sketch>().paint = [&](OverlayPainter& painter) {
        painter.Quad(patch.texture, {{0, 0}, {80, 80}}, Color::White(), patch.uv);
    };
    for (const auto& [sprite, color] : sprites) {
        patch = atlas.SpritePatch(sprite, 1, false);
        EXPECT_EQ(patch.texture->Name(), "Atlas");
        EXPECT_THAT(At(0, 0), Shows(color)) << "the patch holds its own sprite's picture";
    }
}

TEST_F(Picture, TheTextureOfARendererOnceSwitchedOnIsSentByTheNextPictureThoughNothingShowsIt) {
    MeshRenderer& pooled = Quad({}, R"("shader": "Effect/Additive", "texture": "Textures/Effects/Glow")");
    const Asset<Texture> texture = pooled.SharedMaterial()->texture;
    pooled.GetNode().SetActive(false);
    // Asserted, as the check after Draw would prove nothing about a texture that had been sent
    // before.
    ASSERT_FALSE(texture->IsSent());
    m_Window->Draw();
    EXPECT_TRUE(texture->IsSent());
}

TEST_F(Picture, AnEmbeddedRendererLiesBetweenTheShapesAroundItAndNoCameraDrawsIt) {
    MeshRenderer& model = Quad({2, 2, 0}, R"("shader": "Unlit/Opaque", "color": "#ff0000")");
    auto& sketch = Spawn("{}").Add<Sketch>();
    sketch.paint = [&](OverlayPainter& painter) {
        painter.Quad(nullptr, {{0, 0}, {40, 40}}, Blue);
        // The matrix takes the model from world units to overlay pixels: its centre (2, 2) goes to
        // (20, 20), and its reach of 1 becomes 10. It covers 10 to 30, so pixel 15 shows it over
        // the blue, while at 25 the green painted later hides it.
        painter.Embed(model, Compose(Vec3(0), Quat(), Vec3(10)));
        painter.Quad(nullptr, {{20, 0}, {40, 40}}, Green);
    };
    EXPECT_THAT(At(-2.5f, -2), Shows(Red));
    EXPECT_THAT(At(-1.5f, -2), Shows(Green));
    // The model's own place in the world stays black, so the camera has left it to the overlay.
    EXPECT_THAT(At(2, 2), Shows(Black));
    sketch.depth = -1;
    EXPECT_THAT(At(-2.5f, -2), Shows(Black)) << "the camera now comes later and wipes it";
}

TEST_F(Picture, TheSkysProgramIsMadeAsTheWindowOpensAndNotAtItsFirstShowing) {
    // The fixture has opened its window by now, so programs made at that time are already in this
    // number.
    const int made = GpuShader::ProgramsMade();
    m_Camera->orthographic = false;
    m_Camera->background.reset();
    RenderSettings::GetFog() = {.enabled = true, .color = Blue, .start = 0, .end = 1, .above = Red};
    EXPECT_THAT(At(0, 3.5f), Shows(Red)) << "the sky overhead";
    EXPECT_EQ(GpuShader::ProgramsMade(), made);
}

TEST_F(Picture, ARehearsedModelMakesItsProgramsUnseenAndItsFirstShowingInAPanelMakesNone) {
    MeshRenderer& model = Quad({2, 2, 0}, R"("shader": "Unlit/Opaque", "color": "#ff0000")");
    // Switched off, so that anything seen of the model would come from the rehearsal itself.
    model.GetNode().SetActive(false);
    const int made = GpuShader::ProgramsMade();
    model.Rehearse();
    // The lower left pixel, the model's own place and the centre of the picture, all of which the
    // rehearsal must leave black. The first of these pictures is also the one that carries it out.
    for (const Vec2& point : {Vec2(-3.95f, -3.95f), Vec2(2, 2), Vec2(0, 0)})
        EXPECT_THAT(At(point.x, point.y), Shows(Black)) << point.x << ", " << point.y;
    EXPECT_EQ(GpuShader::ProgramsMade(), made + 1) << "the rehearsal made the model's program";

    model.GetNode().SetActive(true);
    Spawn("{}").Add<Sketch>().paint = [&](OverlayPainter& painter) {
        painter.Embed(model, Compose(Vec3(0), Quat(), Vec3(10)));
    };
    EXPECT_THAT(At(-2.5f, -2), Shows(Red));
    EXPECT_EQ(GpuShader::ProgramsMade(), made + 1);
}

TEST_F(Picture, ResourcesOutliveAWindowAndDrawInTheNext) {
    // Unlike a patched texture, this one is made from a whole bitmap and must show again in the
    // second window without being written anew.
    Quad({}, "").OwnMaterial()->texture = Column(Red, Green);
    m_Window->Draw();
    m_Window.emplace(WindowOptions{.size{80, 80}, .offscreen = true});
    EXPECT_THAT(At(0, 0.5f), Shows(Red));
}

namespace {

/// The window's picture as the last Draw left it, read from the window itself: a screenshot draws its own.
Vec4 InWindow(float x, float y) {
    Rgba pixel;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // OpenGL counts rows from the bottom, so y is added here where At subtracts it.
    glReadPixels(static_cast<int>(40 + x * 10), static_cast<int>(40 + y * 10), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel.ToColor().ToVec4();
}

} // namespace

TEST_F(Picture, StillSceneryIsDrawnOnceWhileItAndTheCameraRestAndLooksTheSameAsEver) {
    Node& batch = Spawn(R"({ "components": { "StaticBatch": {} } })");
    Node& red = Quad({-2, 0, 1}, R"("color": "#ff0000")", &batch).GetNode();
    Quad({2, 0, 1}, R"("color": "#00ff00")", &batch);
    Node& mover = Quad({-2, 0, 0}, R"("color": "#0000ff")").GetNode();
    // Each call draws one picture, so the order and number of calls decide when the scenery counts
    // as resting.
    const auto triangles = [&] { return m_Window->Draw().triangles; };

    const int everything = triangles();
    EXPECT_EQ(triangles(), everything) << "the picture that keeps the scenery draws it too";
    // The two triangles are those of the mover, which is in no batch; the scenery comes from the
    // picture kept before.
    EXPECT_EQ(triangles(), 2) << "then only what may move is drawn";
    EXPECT_THAT(InWindow(-2, 0), Shows(Blue));
    EXPECT_THAT(InWindow(2, 0), Shows(Green));

    // Now behind the green quad, which is at z 1. The mover is still drawn, but must fail against
    // the depth kept with the scenery.
    mover.SetPosition({2, 0, 2});
    EXPECT_EQ(triangles(), 2);
    EXPECT_THAT(InWindow(-2, 0), Shows(Red)) << "what moved away is gone";
    EXPECT_THAT(InWindow(2, 0), Shows(Green)) << "what went behind the kept scenery is hidden by its depth";

    red.SetActive(false);
    EXPECT_GT(triangles(), 2) << "scenery that changes is drawn anew";
    // One more picture, in which the changed scenery is kept again, before the count can fall back
    // to 2.
    triangles();
    EXPECT_EQ(triangles(), 2);
    EXPECT_THAT(InWindow(-2, 0), Shows(Black));

    for (const float x : {0.5f, 1.0f, 1.5f}) {
        m_Camera->GetNode().SetPosition({x, 0, -10});
        EXPECT_GT(triangles(), 2) << "a camera in motion draws everything, and nothing more, in every picture";
    }
    // With the camera at x 1.5, the point 0.5 in the picture is x 2 in the world, the middle of
    // the green quad.
    EXPECT_THAT(InWindow(0.5f, 0), Shows(Green));
}

using Textures = EngineTest;

TEST_F(Textures, KnowTheirSizeUndecodedAndNameADamagedFile) {
    // Has no width or height of its own, so the size comes from the view box. The stroke-width
    // stands first and must not be taken for a width.
    WriteContent("Boxed.svg", R"(<svg stroke-width="3" viewBox="0 0 40 20"><rect width="40" height="20"/></svg>)");
    WriteContent("Garbled.png", "not a picture");
    // The length is given because the text holds zero bytes, at which a plain C string would end.
    // The file stops just after the size in its header, so the size can be read but the picture
    // can't.
    WriteContent("Cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\1\2\0\0\0\3", 24));
    Restart();
    EXPECT_EQ(Resources::Require<Texture>("Boxed")->Size(), glm::ivec2(40, 20));
    // The argument scales the drawing as it is decoded, so 40 by 20 becomes 80 by 40.
    EXPECT_EQ(Resources::Require<Texture>("Boxed")->Decode(2).size, glm::ivec2(80, 40));
    EXPECT_EQ(Resources::Require<Texture>("Cut")->Size(), glm::ivec2(258, 3));
    EXPECT_THAT(FailureOf([] { Resources::Require<Texture>("Cut")->Decode(); }), HasSubstr("Cut.png"));
    // With no readable header it fails on loading, while the cut file fails only when it is
    // decoded.
    EXPECT_THAT(FailureOf([] { Resources::Load<Texture>("Garbled"); }), HasSubstr("Garbled.png"));

    // A good and a damaged picture are made together, and the failure must still come out of
    // PackGathered with the name of the damaged one.
    Atlas atlas;
    atlas.Gather();
    for (const char* name : {"Boxed", "Cut"})
        atlas.SpritePatch(std::make_shared<Sprite>(Resources::Require<Texture>(name), Vec4(0)), 1, false);
    EXPECT_THAT(FailureOf([&] { atlas.PackGathered(); }), HasSubstr("Cut.png")) << "also among pictures made at once";
}

TEST_F(Textures, ADrawingWhoseSizeOrSlicesAreNoNumbersIsAFailureThatNamesIt) {
    // Number parsers commonly accept nan and inf. As nan compares false with everything, a check
    // such as size <= 0 would let it pass, so each place where a number is read has a case.
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"NoWidth", R"(<svg width="nan" height="10"/>)"},
        {"NoHeight", R"(<svg width="10" height="NaN"/>)"},
        {"NoBox", R"(<svg viewBox="0 0 nan 10"/>)"},
        {"NoSlices", R"(<svg width="10" height="10" data-slices="nan"/>)"},
        {"EndlessSlices", R"(<svg width="10" height="10" data-slices="1 inf"/>)"},
    };
    WriteContent("Sliced.svg", R"(<svg width="10" height="20" data-slices="2 3"/>)");
    for (const auto& [name, text] : cases)
        WriteContent(fmt::format("{}.svg", name), text);
    Restart();
    // Two numbers serve for all four slices, repeated in the same order.
    EXPECT_EQ(Resources::Require<Sprite>("Sliced")->Slices(), Vec4(2, 3, 2, 3));
    for (const auto& [name, text] : cases)
        EXPECT_THAT(FailureOf([name] { Resources::Load<Sprite>(name); }), HasSubstr(fmt::format("{}.svg", name)))
            << text;
}

} // namespace
