#include "actors/controllers/BaseCtrl.h"
#include "combatants/bullets/BaseBullet.h"
#include "combatants/monsters/kinds/Mob03_Warrior.h"
#include "combatants/monsters/kinds/Mob04_Warrior.h"
#include "engine/base/Screen.h"
#include "engine/math/Box2.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/assets/Mesh.h"
#include "engine/ui/Rect.h"
#include "hud/qte/QTEButton.h"
#include "scenes/BattleTest.h"

#include <map>

namespace Quoril {
namespace {

/// Rows of Mob_ref_tbl: the tallest boss, one of middling height, the one that the Warrior can finish, and the one
/// that drops fists.
constexpr int Pharaoh = 29, Lich = 21, StoneKing = 3, Sirocco = 9;

/// A boss fight on open ground, on a screen of the size given.
class BossFraming : public BattleTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        m_Options.screenSize = GetParam();
        WriteZones({Wave("Pharaoh", Pharaoh, 1, "BOSS") + "," + Wave("Lich", Lich, 1, "BOSS") + "," +
                    Wave("King", StoneKing, 1, "BOSS") + "," + Wave("Sirocco", Sirocco, 1, "BOSS")});
    }

    /// The boss of the wave, alone on the field, with its bar up.
    BaseMonster& Enter(std::string_view wave) {
        Fire(wave);
        PlayerHelper::SetAwakeMonsters(false);
        EXPECT_EQ(Living().size(), 1u);
        BaseMonster& boss = *Living().at(0);
        Play().Step();
        EXPECT_TRUE(Bar().IsActive()) << wave;
        return boss;
    }

    static Node& Bar() { return *Node::Find("UI Root")->FindBelow("BossBar"); }
    static float BarBottom() { return Engine::Rect::Of(Bar()).ScreenBounds().min.y; }
    static float ScreenHeight() { return static_cast<float>(Engine::Screen::Height()); }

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

    /// Whether the point shows on the screen.
    static bool OnScreen(Vec3 point) {
        const Vec3 seen = Engine::Camera::Main()->WorldToScreen(point);
        return seen.z > 0 && Screen().Contains(Vec2(seen));
    }

    static Engine::Box2 Screen() { return {Vec2(0), Vec2(Engine::Screen::Width(), Engine::Screen::Height())}; }

    /// Whether some of what the renderer shows lies on the screen, before the lens.
    static bool InSight(const Engine::MeshRenderer& renderer) {
        if (!renderer.GetNode().IsActive() || !renderer.IsEnabled() || renderer.Alpha() <= 0 || !renderer.GetMesh())
            return false;
        const Engine::Camera& camera = *Engine::Camera::Main();
        const Engine::Mat4& place = renderer.GetNode().WorldMatrix();
        return std::ranges::any_of(renderer.GetMesh()->vertices, [&](const Engine::Mesh::Vertex& vertex) {
            const Vec3 point = camera.WorldToScreen(Vec3(place * Engine::Vec4(vertex.position, 1)));
            return point.z > camera.nearClip && Screen().Contains(Vec2(point));
        });
    }
};

TEST_P(BossFraming, TheWholeBossStandsUnderItsBarAndTheHeroWellAboveTheButtons) {
    Start();
    // Ahead of the hero, where it strikes him and a little beyond, and to one side.
    const Vec3 places[]{{0, 0, 2.4f}, {0, 0, 3.6f}, {2.2f, 0, 2.2f}};
    for (const std::string_view wave : {"Pharaoh", "Lich"}) {
        BaseMonster& boss = Enter(wave);
        for (const Vec3& place : places) {
            boss.PlaceAt(Hero().Position() + place);
            Play().Wait(2);
            EXPECT_LT(CrownOnScreen(boss), BarBottom()) << wave << " at " << place.x << ", " << place.z;
            EXPECT_GT(Engine::Camera::Main()->WorldToScreen(Hero().Position()).y, 0.25f * ScreenHeight())
                << wave << " at " << place.x << ", " << place.z;
        }
        KillAll();
        Play().Wait(3);
    }
}

// The hero's pose names the shot: one for each clip of the sequence, from its cut on. The last shot shows the boss at
// no hit points, and so without its bar.
TEST_P(BossFraming, EveryShotOfTheFinisherShowsTheWholeBossUnderItsBar) {
    Start();
    BaseMonster& boss = Enter("King");
    // Beside the hero as the bot would fight it, and far from the spot where the sequence is staged.
    boss.PlaceAt(Hero().Position() + Vec3(0, 0, 2.4f));
    boss.SetStatusBase(BaseStatT::HP, boss.GetStatusBase(BaseStatT::MHP) / 2);
    Play().Wait(2);
    Play().PressKey(Engine::Key::Space);
    ASSERT_TRUE(Play().WaitFor([&] { return boss.GetCurState() == Mob03_Warrior::eState::Qte; }, 3));
    // The least room between the crown and the bar in each shot, as a share of the screen's height, and the room that
    // the battle camera leaves.
    std::map<int, float> room;
    constexpr float CrownRoom = 0.02f;
    while (boss.GetCurState() == Mob03_Warrior::eState::Qte && Bar().IsActive()) {
        const float left = (BarBottom() - CrownOnScreen(boss)) / ScreenHeight();
        const auto [shot, first] = room.try_emplace(Hero().GetCurState(), left);
        shot->second = std::min(shot->second, left);
        for (const QTEButton* target : Node::FindAll<QTEButton>())
            Play().TryTap("QTE/" + target->GetNode().Name());
        Play().Step();
    }
    using HeroState = BaseHero::eState;
    for (const int shot : {HeroState::QteA, HeroState::QteB, HeroState::QteC}) {
        ASSERT_TRUE(room.contains(shot)) << "the sequence ended before shot " << shot;
        EXPECT_GT(room[shot], CrownRoom) << "shot " << shot;
    }
}

// Where the boss stands as it punches, the fists fall from it toward the hero and beyond: toward the camera and off to
// its sides too. The nearest ground in sight lies about as far from the lens as the lens stands above it, and no fist
// shows much nearer than that; yet the fists that land in sight show whole as they land.
TEST_P(BossFraming, TheStormFistsFallIntoSightFarFromTheLens) {
    Start();
    Hero().SetStatusBase(BaseStatT::MHP, 1e6f);
    Hero().SetStatusBase(BaseStatT::HP, 1e6f);
    BaseMonster& boss = Enter("Sirocco");
    // Of the lens's height above the ground; the rest allows for the size of a fist, which is about two units.
    constexpr float NearestShare = 0.7f;
    const Vec3 places[]{{0, 0, 3.2f}, {0, 0, 2}, {2.6f, 0, 1.6f}, {-3.2f, 0, 0}, {0, 0, -3.2f}};
    for (const Vec3& place : places) {
        const std::string where = fmt::format("the boss at {}, {}", place.x, place.z);
        boss.PlaceAt(Hero().Position() + place);
        Play().Wait(2);
        boss.GetCtrl()->SetAwake(true);
        SendObjMsgHelper::SendMsg_DropBulletAtttack(boss.GetName(), boss.GetName(), boss.Position(), Hero().Position(),
                                                    Mob04_Warrior::Punch);
        float nearest = std::numeric_limits<float>::max(), lens = 0;
        std::set<const BaseBullet*> landed;
        // For each fist that lands on the screen, whether it shows whole there.
        std::vector<bool> landedInSight;
        for (int frame = 0; frame < 150; ++frame) {
            Play().Step();
            const Engine::Camera& camera = *Engine::Camera::Main();
            for (const BaseBullet* fist : Node::FindAll<BaseBullet>()) {
                const auto& look = *fist->GetNode().FindBelow("Fist")->Get<Engine::MeshRenderer>();
                const float distance = Engine::Distance(camera.GetNode().Position(), fist->Position());
                if (InSight(look) && distance < nearest)
                    std::tie(nearest, lens) = std::tuple(distance, camera.GetNode().Position().y);
                if (fist->Position().y <= 0 && landed.insert(fist).second && OnScreen(fist->Position()))
                    landedInSight.push_back(look.GetNode().IsActive() && look.Alpha() == 1);
            }
        }
        boss.GetCtrl()->SetAwake(false);
        EXPECT_GT(nearest, NearestShare * lens) << where;
        EXPECT_THAT(landedInSight, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(true))) << where;
        Play().Wait(2);
    }
}

INSTANTIATE_TEST_SUITE_P(On, BossFraming,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2400, 1080)),
                         [](const testing::TestParamInfo<glm::ivec2>& size) {
                             return fmt::format("{}x{}", size.param.x, size.param.y);
                         });

} // namespace
} // namespace Quoril
