#include "engine/base/Screen.h"
#include "engine/math/Box2.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/assets/Mesh.h"
#include "engine/ui/Rect.h"
#include "scenes/BattleTest.h"

namespace Quoril {
namespace {

/// Rows of Mob_ref_tbl: the tallest boss, and one of middling height.
constexpr int Pharaoh = 29, Lich = 21;

/// A boss fight on open ground, on a screen of the size given.
class BossFraming : public BattleTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        m_Options.screenSize = GetParam();
        WriteZones({Wave("Pharaoh", Pharaoh, 1, "BOSS") + "," + Wave("Lich", Lich, 1, "BOSS")});
    }

    /// The highest point that the boss's body reaches on the screen in its present pose, in pixels.
    static float CrownOnScreen(BaseMonster& boss) {
        const Engine::Camera& camera = *Engine::Camera::Main();
        float crown = std::numeric_limits<float>::lowest();
        for (const Engine::SkinnedMeshRenderer* renderer : boss.GetNode().GetAllBelow<Engine::SkinnedMeshRenderer>()) {
            const Engine::Asset<Engine::Mesh> posed = renderer->BakeMesh();
            const Engine::Mat4& place = renderer->GetNode().WorldMatrix();
            for (const Engine::Mesh::Vertex& vertex : posed->vertices)
                crown = std::max(crown, camera.WorldToScreen(Vec3(place * Engine::Vec4(vertex.position, 1))).y);
        }
        return crown;
    }
};

TEST_P(BossFraming, TheWholeBossStandsUnderItsBarAndTheHeroWellAboveTheButtons) {
    Start();
    const float height = static_cast<float>(Engine::Screen::Height());
    // Ahead of the hero, where it strikes him and a little beyond, and to one side.
    const Vec3 places[]{{0, 0, 2.4f}, {0, 0, 3.6f}, {2.2f, 0, 2.2f}};
    for (const std::string_view wave : {"Pharaoh", "Lich"}) {
        Fire(wave);
        PlayerHelper::SetAwakeMonsters(false);
        ASSERT_EQ(Living().size(), 1u);
        BaseMonster& boss = *Living().front();
        Play().Step();
        Node& bar = *Node::Find("UI Root")->FindBelow("BossBar");
        ASSERT_TRUE(bar.IsActive()) << wave;
        for (const Vec3& place : places) {
            boss.PlaceAt(Hero().Position() + place);
            Play().Wait(2);
            const float barBottom = Engine::Rect::Of(bar).ScreenBounds().min.y;
            EXPECT_LT(CrownOnScreen(boss), barBottom) << wave << " at " << place.x << ", " << place.z;
            EXPECT_GT(Engine::Camera::Main()->WorldToScreen(Hero().Position()).y, 0.25f * height)
                << wave << " at " << place.x << ", " << place.z;
        }
        KillAll();
        Play().Wait(3);
    }
}

INSTANTIATE_TEST_SUITE_P(On, BossFraming,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2400, 1080)),
                         [](const testing::TestParamInfo<glm::ivec2>& size) {
                             return fmt::format("{}x{}", size.param.x, size.param.y);
                         });

} // namespace
} // namespace Quoril
