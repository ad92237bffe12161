#include "combatants/Arena.h"

#include "combatants/bullets/BaseBullet.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Screen.h"
#include "engine/math/Box2.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/assets/Bitmap.h"
#include "engine/render/assets/Mesh.h"
#include "hud/labels/NumEff.h"

#include <set>

namespace Quoril {
namespace {

using Engine::Box2;
using SkillLook = Arena;

Vec3 Colour(const Engine::Bitmap& picture, std::size_t pixel) { return Vec3(picture.pixels[pixel].ToColor().ToVec4()); }

bool IsWhite(Vec3 colour) { return std::min({colour.r, colour.g, colour.b}) > 0.8f; }

/// The next frame without the hero's body, whose pose changes as he shoots, and without the damage numbers: all
/// that is left to change is what the shot shows and what it does to the monsters.
Engine::Bitmap PictureOfTheShot(Playtest::Player& player, BaseHero& hero) {
    std::optional<Engine::Bitmap> picture;
    player.Step([&] {
        std::vector<Engine::Renderer*> hidden = hero.GetNode().FindChild("Body")->GetAllBelow<Engine::Renderer>();
        for (const NumEff* number : Node::FindAll<NumEff>())
            std::ranges::copy(number->GetNode().GetAllBelow<Engine::Renderer>(), std::back_inserter(hidden));
        for (Engine::Renderer* renderer : hidden)
            renderer->SetEnabled(false);
        picture = player.Window().Screenshot();
    });
    return std::move(*picture);
}

/// Whether the point shows on the screen, at least as far from the lens as the given depth.
bool OnScreen(Vec3 point, float depth = 0) {
    const Vec3 seen = Engine::Camera::Main()->WorldToScreen(point);
    return seen.z > depth && Box2(Vec2(0), Engine::Screen::Size()).Contains(Vec2(seen));
}

/// Whether some of what the renderer shows lies on the screen, before the lens.
bool InSight(const Engine::MeshRenderer& renderer) {
    if (!renderer.GetNode().IsActive() || !renderer.IsEnabled() || renderer.Alpha() <= 0 || !renderer.GetMesh())
        return false;
    const Engine::Mat4& place = renderer.GetNode().WorldMatrix();
    return std::ranges::any_of(renderer.GetMesh()->vertices, [&](const Engine::Mesh::Vertex& vertex) {
        return OnScreen(Vec3(place * Engine::Vec4(vertex.position, 1)), Engine::Camera::Main()->nearClip);
    });
}

// The fan flies into a tight pack of monsters, as when they have come at the hero. Its arrows, streaks and sparks, and
// the flashes of its many hits on the pack, keep the colour of the fire that the shot sets, instead of adding up to
// white where they lie over one another; and they still fill a good part of the screen.
TEST_F(SkillLook, AMultiShotIntoACrowdKeepsItsFireColour) {
    Begin(JobType::ARCHER);
    const int screen = Engine::Screen::Width() * Engine::Screen::Height();
    // Ahead of the hero, and between him and the lens, where the arrows come at the camera.
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side > 0 ? "the crowd ahead" : "the crowd toward the lens");
        Reset();
        std::vector<BaseMonster*> crowd;
        for (const Vec3& place :
             {Vec3(0, 0, 2.2f), Vec3(-0.8f, 0, 2.6f), Vec3(0.8f, 0, 2.6f), Vec3(-0.4f, 0, 3.4f), Vec3(0.5f, 0, 3.5f)})
            crowd.push_back(&Dummy(place * Vec3(1, 1, side), Mon::Boar));
        Wait(2.5f);
        // The pack and the camera hold still.
        for (const BaseMonster* monster : crowd)
            for (Engine::Animator* animator : monster->GetNode().GetAllBelow<Engine::Animator>())
                animator->SetEnabled(false);
        const std::vector<Engine::ClipPlayer*> camera = Node::Find("MainCamObj")->GetAllBelow<Engine::ClipPlayer>();
        for (Engine::ClipPlayer* player : camera)
            player->SetEnabled(false);
        const Engine::Bitmap before = PictureOfTheShot(*m_Player, Hero());

        CtrlOf(Hero()).OnUseActiveSkill(SkillID::Multi_Shot);
        float whitest = 0;
        int fiery = 0;
        for (int moment = 0; moment < 48; ++moment) {
            const Engine::Bitmap during = PictureOfTheShot(*m_Player, Hero());
            int changed = 0, white = 0, fire = 0;
            for (std::size_t pixel = 0; pixel < during.pixels.size(); ++pixel) {
                const Vec3 was = Colour(before, pixel), is = Colour(during, pixel);
                if (glm::distance(was, is) < 0.25f)
                    continue;
                ++changed;
                white += IsWhite(is) && !IsWhite(was);
                fire += is.r > 0.6f && is.r - is.b > 0.35f && !IsWhite(is);
            }
            // A moment in which little has changed yet says nothing of a blend.
            if (changed > screen / 100)
                whitest = std::max(whitest, static_cast<float>(white) / static_cast<float>(changed));
            fiery = std::max(fiery, fire);
        }
        // What stays white is mostly the rims of the monsters' own hit flash.
        EXPECT_LT(whitest, 0.04f);
        EXPECT_GT(fiery, screen / 100);
        for (Engine::ClipPlayer* player : camera)
            player->SetEnabled(true);
        ASSERT_TRUE(WaitForState(Hero(), BaseHero::eState::Idle, 4));
    }
}

struct Fall {
    JobType job;
    SkillID skill;

    friend void PrintTo(const Fall& row, std::ostream* out) { *out << Engine::EnumName(row.job); }
};

class FallingShots : public Arena, public testing::WithParamInterface<Fall> {};

// The Archer's volley of falling arrows and the Wizard's meteors come down about the nearest monster, wherever it
// stands: ahead of the hero, beside him, or between him and the lens, where they fall past the camera. The nearest
// ground in sight lies about as far from the lens as the lens stands above it, and none shows much nearer than that;
// yet those that land in sight show whole as they land.
TEST_P(FallingShots, ShowFarFromTheLensAndWholeAsTheyLand) {
    Begin(GetParam().job);
    // Of every volley, since those that fall toward the lens land out of sight.
    std::vector<bool> landedWhole;
    for (const Vec3& place :
         {Vec3(0, 0, 4), Vec3(3.5f, 0, 1), Vec3(-3, 0, -2), Vec3(0, 0, -2.5f), Vec3(0, 0, -4.5f), Vec3(1.5f, 0, -6)}) {
        SCOPED_TRACE(fmt::format("the monster at {}, {}", place.x, place.z));
        Reset();
        Dummy(place);
        Wait(2.5f);
        CtrlOf(Hero()).OnUseActiveSkill(GetParam().skill);
        float nearest = std::numeric_limits<float>::max(), lens = 0;
        std::set<const BaseBullet*> landed;
        for (int frame = 0; frame < 240; ++frame) {
            m_Player->Step();
            const Engine::Camera& camera = *Engine::Camera::Main();
            for (const BaseBullet* bullet : Node::FindAll<BaseBullet>()) {
                const std::vector<Engine::MeshRenderer*> looks =
                    bullet->GetNode().FindChild("Look")->GetAllBelow<Engine::MeshRenderer>(Engine::Search::All);
                const float distance = Engine::Distance(camera.GetNode().Position(), bullet->Position());
                if (std::ranges::any_of(looks, [](const auto* look) { return InSight(*look); }) && distance < nearest)
                    std::tie(nearest, lens) = std::tuple(distance, camera.GetNode().Position().y);
                if (bullet->Position().y <= 0 && landed.insert(bullet).second && OnScreen(bullet->Position()))
                    landedWhole.push_back(std::ranges::all_of(
                        looks, [](const auto* look) { return look->GetNode().IsActive() && look->Alpha() == 1; }));
            }
        }
        EXPECT_GT(nearest, 0.7f * lens);
        Wait(2);
    }
    EXPECT_THAT(landedWhole, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(true)));
}

INSTANTIATE_TEST_SUITE_P(Skills, FallingShots,
                         testing::Values(Fall{JobType::ARCHER, SkillID::Leopard_Tech},
                                         Fall{JobType::WIZARD, SkillID::Meteorites_Rain}));

} // namespace
} // namespace Quoril
