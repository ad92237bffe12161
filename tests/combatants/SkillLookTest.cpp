#include "combatants/Arena.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/assets/Bitmap.h"
#include "hud/labels/NumEff.h"

namespace Quoril {
namespace {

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

} // namespace
} // namespace Quoril
