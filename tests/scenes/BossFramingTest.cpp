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

/// What the battle camera leaves between a boss's crown and its bar, as a share of the screen's height; the finisher's
/// shots leave as much around those whom they show.
constexpr float Room = 0.02f;

/// A boss fight on open ground.
class BossFight : public BattleTest {
protected:
    void SetUp() override {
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

    /// Where the meshes of a character show on the screen in its present pose, in pixels.
    static Engine::Box2 SeenBounds(Node& character) {
        const Engine::Camera& camera = *Engine::Camera::Main();
        Engine::Box2 seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        const auto add = [&](const Engine::Mesh& mesh, const Node& node) {
            for (const Engine::Mesh::Vertex& vertex : mesh.vertices) {
                const Vec2 point(camera.WorldToScreen(Vec3(node.WorldMatrix() * Engine::Vec4(vertex.position, 1))));
                seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
            }
        };
        for (const Engine::SkinnedMeshRenderer* renderer : character.GetAllBelow<Engine::SkinnedMeshRenderer>())
            add(*renderer->BakeMesh(), renderer->GetNode());
        for (const Engine::MeshRenderer* renderer : character.GetAllBelow<Engine::MeshRenderer>())
            if (renderer->IsEnabled() && renderer->Alpha() > 0 && renderer->GetMesh())
                add(*renderer->GetMesh(), renderer->GetNode());
        return seen;
    }

    /// The lowest edge of the panels along the top of the screen, in pixels.
    static float TopRowBottom() {
        float bottom = ScreenHeight();
        for (const std::string_view panel : {"Status", "Gold", "PauseButton"})
            bottom = std::min(bottom, Engine::Rect::Of(*Node::Find("UI Root")->FindBelow(panel)).ScreenBounds().min.y);
        return bottom;
    }

    /// Begins the finisher on the Stone King, who stands beside the hero as the bot would fight him, and far from the
    /// spot where the finisher is staged.
    BaseMonster& BeginFinisher() {
        Start();
        BaseMonster& boss = Enter("King");
        boss.PlaceAt(Hero().Position() + Vec3(0, 0, 2.4f));
        boss.SetStatusBase(BaseStatT::HP, boss.GetStatusBase(BaseStatT::MHP) / 2);
        Play().Wait(2);
        Play().PressKey(Engine::Key::Space);
        EXPECT_TRUE(Play().WaitFor([&] { return InFinisher(boss); }, 3));
        return boss;
    }

    static bool InFinisher(const BaseMonster& boss) { return boss.GetCurState() == Mob03_Warrior::eState::Qte; }

    /// Plays a picture of the finisher, in which the player taps every target on the screen if `taps`.
    void StepFinisher(bool taps = true) {
        if (taps)
            for (const QTEButton* target : Node::FindAll<QTEButton>())
                Play().TryTap("QTE/" + target->GetNode().Name());
        Play().Step();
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

/// A boss fight on a screen of the size given.
class BossFraming : public BossFight, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        m_Options.screenSize = GetParam();
        BossFight::SetUp();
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
    BaseMonster& boss = BeginFinisher();
    // The least room between the crown and the bar in each shot, as a share of the screen's height.
    std::map<int, float> room;
    while (InFinisher(boss) && Bar().IsActive()) {
        const float left = (BarBottom() - CrownOnScreen(boss)) / ScreenHeight();
        const auto [shot, first] = room.try_emplace(Hero().GetCurState(), left);
        shot->second = std::min(shot->second, left);
        StepFinisher();
    }
    using HeroState = BaseHero::eState;
    for (const int shot : {HeroState::QteA, HeroState::QteB, HeroState::QteC}) {
        ASSERT_TRUE(room.contains(shot)) << "the sequence ended before shot " << shot;
        EXPECT_GT(room[shot], Room) << "shot " << shot;
    }
}

// In the last shot the hero leaps high over the boss and brings his axe down on him. Both show whole from the leap to
// the boss's fall: inside the sides and the bottom of the screen, and under the panels along its top.
TEST_P(BossFraming, TheFinishingLeapShowsTheHeroAndTheBossWhole) {
    BaseMonster& boss = BeginFinisher();
    const float top = TopRowBottom();
    // The least room that each leaves on the screen, as a share of its height.
    std::map<std::string, float> room;
    while (InFinisher(boss)) {
        if (Hero().GetCurState() == BaseHero::eState::QteD)
            for (auto [who, character] :
                 {std::pair<std::string, Node*>{"the hero", &Hero().GetNode()}, {"the boss", &boss.GetNode()}}) {
                const Engine::Box2 seen = SeenBounds(*character);
                const float left =
                    std::min({seen.min.x, Screen().max.x - seen.max.x, seen.min.y, top - seen.max.y}) / ScreenHeight();
                const auto [least, first] = room.try_emplace(who, left);
                least->second = std::min(least->second, left);
            }
        StepFinisher();
    }
    for (const std::string who : {"the hero", "the boss"}) {
        ASSERT_TRUE(room.contains(who)) << "the sequence ended before its last shot";
        EXPECT_GT(room[who], Room) << who;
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

/// A finisher that ends as the player misses the wave of this number, or with the boss's fall for 0.
class FinisherEnding : public BossFight, public testing::WithParamInterface<int> {};

// However the finisher ends, the camera is given back at the hero: the first picture after it shows him where the
// battle camera keeps its target, not off to one side from where it would sweep over to him.
TEST_P(FinisherEnding, GivesTheCameraBackAtTheHero) {
    using HeroState = BaseHero::eState;
    const int missed = GetParam();
    BaseMonster& boss = BeginFinisher();
    while (Hero().IsInState({HeroState::QteA, HeroState::QteB, HeroState::QteC, HeroState::QteD}))
        StepFinisher(missed == 0 || Hero().GetCurState() < HeroState::QteA + missed - 1);
    // A miss leaves the boss to fight on.
    EXPECT_EQ(boss.IsPossibleAttacked(), missed != 0);
    const Engine::Camera& camera = *Engine::Camera::Main();
    const Vec2 feet(camera.WorldToScreen(Hero().Position()));
    const Vec2 kept(camera.WorldToScreen(ObjectManager::m_MainCamTarget->Position()));
    EXPECT_LT(glm::distance(feet, kept) / ScreenHeight(), Room);
}

INSTANTIATE_TEST_SUITE_P(On, FinisherEnding, testing::Values(0, 1, 3), [](const testing::TestParamInfo<int>& missed) {
    return missed.param ? fmt::format("Wave{}Missed", missed.param) : std::string("Won");
});

} // namespace
} // namespace Quoril
