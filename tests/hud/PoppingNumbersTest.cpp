#include "actors/effects/FxManager.h"
#include "core/defines/EffDefine.h"
#include "engine/base/Screen.h"
#include "engine/math/Box2.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/assets/Bitmap.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Text.h"
#include "hud/HudTest.h"
#include "hud/bars/EnemyHealthBar.h"
#include "hud/labels/NumEff.h"

namespace Quoril {
namespace {

using Engine::Box2;

struct Pop {
    int effect;
    /// From the hero's feet.
    Vec3 offset;
    int value;
};

class PoppingNumbers : public HudTest {
protected:
    /// The pictures of each number that is shown, in pixels: a quad for each digit and sign.
    static std::vector<std::vector<Box2>> Drawn() {
        const Engine::Camera& camera = *Engine::Camera::Main();
        const Quat facing = camera.GetNode().Rotation();
        std::vector<std::vector<Box2>> numbers;
        for (const NumEff* number : Node::FindAll<NumEff>()) {
            std::vector<Box2>& quads = numbers.emplace_back();
            for (const Engine::MeshRenderer* quad : number->GetNode().GetAllBelow<Engine::MeshRenderer>()) {
                const Node& node = quad->GetNode();
                if (!node.IsActive())
                    continue;
                const Vec3 half = node.Scale() * 0.5f;
                const Vec2 low{camera.WorldToScreen(node.Position() - facing * Vec3(half.x, half.y, 0))};
                const Vec2 high{camera.WorldToScreen(node.Position() + facing * Vec3(half.x, half.y, 0))};
                quads.push_back({glm::min(low, high), glm::max(low, high)});
            }
        }
        return numbers;
    }

    /// Starts the battle and waits until the screen has faded in; gives a place where a number pops with nothing about
    /// it.
    Vec3 StartAside() {
        Start();
        Play().Wait(3);
        return Hero().Position() + Vec3(-2, 1, 0.5f);
    }

    static Vec3 Colour(const Engine::Bitmap& picture, glm::ivec2 pixel) {
        return Vec3(picture.At(pixel.x, pixel.y).ToColor().ToVec4());
    }

    static bool Changed(const Engine::Bitmap& before, const Engine::Bitmap& after, glm::ivec2 pixel) {
        return glm::distance(Colour(before, pixel), Colour(after, pixel)) > 0.25f;
    }

    static bool Overlap(const Box2& a, const Box2& b) { return !a.Intersection(b).IsEmpty(); }

    /// The player's hero on the screen, from his feet to the top of his body.
    static Box2 HeroOnScreen() {
        const Engine::Camera& camera = *Engine::Camera::Main();
        const Engine::CapsuleCollider& body = *Hero().GetCapsuleCol();
        const Vec3 side = camera.GetNode().Rotation() * Engine::Axis::Right * body.Radius();
        const Vec3 foot = Hero().Position(), head = foot + Vec3(0, body.Center().y + body.Height() / 2, 0);
        const Vec2 low{camera.WorldToScreen(foot - side)}, high{camera.WorldToScreen(head + side)};
        return {glm::min(low, high), glm::max(low, high)};
    }

    /// What no number may cover: the heroes' names, the bars of the monsters and the player's hero.
    static std::vector<Box2> Kept() {
        std::vector<Box2> kept{HeroOnScreen()};
        for (const std::string_view label : {"Hero1/NameLbl", "Hero2/NameLbl"})
            kept.push_back(At(label).Get<Engine::Text>()->InkBounds());
        for (const EnemyHealthBar* bar : Node::FindAll<EnemyHealthBar>())
            kept.push_back(Engine::Rect::Of(*bar->GetNode().FindChild("Bar")).ScreenBounds());
        return kept;
    }

    /// What each number covers, all the way up, against one another, what is kept clear, the boss's bar and the edge.
    void ExpectEachReadable() {
        const Box2 bar = Engine::Rect::Of(At("BossBar")).ScreenBounds();
        for (int moment = 0; moment < 12; ++moment) {
            const std::vector<Box2> kept = Kept();
            const std::vector<std::vector<Box2>> numbers = Drawn();
            for (std::size_t one = 0; one < numbers.size(); ++one)
                for (const Box2& quad : numbers[one]) {
                    for (const Box2& clear : kept)
                        EXPECT_FALSE(Overlap(quad, clear)) << "over a name, a bar or the hero, at moment " << moment;
                    EXPECT_TRUE(quad.max.y < bar.min.y && quad.min.y > 0) << "at the top, at moment " << moment;
                    for (std::size_t other = one + 1; other < numbers.size(); ++other)
                        for (const Box2& otherQuad : numbers[other])
                            EXPECT_FALSE(Overlap(quad, otherQuad)) << "on one another, at moment " << moment;
                }
            Play().Wait(0.05f);
        }
    }
};

TEST_F(PoppingNumbers, EachCanBeReadWholeAllTheWayUp) {
    Start();
    PlayerHelper::SpawnFriendHero()->PlaceAt(Hero().Position() + Vec3(2.5f, 0, 1.5f));
    BaseMonster& goblin = *Call("Pack").front();
    // Wounded, where the friend cannot finish it off.
    goblin.PlaceAt(Hero().Position() + Vec3(1.2f, 0, 0.8f));
    goblin.SetStatusBase(BaseStatT::MHP, 1e9f);
    SetHpShare(goblin, 0.5f);
    Call("Boss");
    Play().Step();
    ASSERT_TRUE(At("BossBar").IsActive());
    ASSERT_FALSE(At("Hero1/NameLbl").Get<Engine::Text>()->InkBounds().IsEmpty());
    ASSERT_FALSE(At("Hero2/NameLbl").Get<Engine::Text>()->InkBounds().IsEmpty());
    ASSERT_EQ(Node::FindAll<EnemyHealthBar>().size(), 1u);
    const Vec3 wounded = goblin.GetHpPosition().Position() - Hero().Position();
    const Engine::Camera& camera = *Engine::Camera::Main();
    // As far ahead as the hero sees: where the head of a boss is just under its bar.
    Vec3 far = Hero().Position() + Vec3(0, 1.7f, 0);
    while (camera.WorldToScreen(far).y < Engine::Screen::Height() - 60.0f)
        far.z += 0.1f;
    far -= Hero().Position();

    const std::vector<Pop> cases[]{
        // A monster's critical hit on the hero, the experience for a kill, and a hit on the monster beside him.
        {{Effect::CriticalNumber, {0, 1, 0}, 127},
         {Effect::Exp, {0, 1, 0}, 4},
         {Effect::DamageNumber, {0.5f, 1.6f, 0}, 35}},
        // A hit on a monster just in front of the hero.
        {{Effect::DamageNumber, {0.3f, 1.6f, -0.6f}, 22}},
        // A hit on a monster whose bar shows, and one on the hero.
        {{Effect::DamageNumber, wounded, 46}, {Effect::DamageNumber, {0, 1, 0}, 31}},
        // Two hits on that boss.
        {{Effect::DamageNumber, far, 795}, {Effect::CriticalNumber, far, 1203}},
    };
    for (const std::vector<Pop>& pops : cases) {
        SCOPED_TRACE(pops.front().value);
        for (const Pop& pop : pops)
            FxManager::PlayNumber(pop.effect, Hero().Position() + pop.offset, pop.value);
        ExpectEachReadable();
        Play().Wait(1);
    }
}

TEST_F(PoppingNumbers, KeepOffTheHeroesPanelAndTheGoldCounter) {
    Start();
    Play().Wait(3);
    const Engine::Camera& camera = *Engine::Camera::Main();
    const float depth = glm::distance(camera.GetNode().Position(), Hero().Position());
    const std::vector<Box2> panels{Engine::Rect::Of(At("Status")).ScreenBounds(),
                                   Engine::Rect::Of(At("Gold")).ScreenBounds()};
    for (const std::string_view under : {"Status/Health", "Status/Experience", "Gold"}) {
        SCOPED_TRACE(under);
        // Hits on a monster that the player sees behind that panel.
        const Vec3 behind = camera.ScreenPointToRay(Engine::Rect::Of(At(under)).ScreenBounds().Center()).At(depth);
        FxManager::PlayNumber(Effect::DamageNumber, behind, 64);
        FxManager::PlayNumber(Effect::CriticalNumber, behind, 1203);
        for (int moment = 0; moment < 12; ++moment) {
            for (const std::vector<Box2>& number : Drawn())
                for (const Box2& quad : number)
                    for (const Box2& panel : panels)
                        EXPECT_FALSE(Overlap(quad, panel)) << "over a panel, at moment " << moment;
            Play().Wait(0.05f);
        }
        Play().Wait(1);
    }
}

TEST_F(PoppingNumbers, ACriticalStarburstIsAboutAsHighAsItsNumber) {
    const Vec3 aside = StartAside();
    const Engine::Bitmap before = Play().Picture();
    FxManager::PlayNumber(Effect::CriticalNumber, aside, 127);
    float tallest = 0;
    for (int moment = 0; moment < 6; ++moment) {
        const Engine::Bitmap during = Play().Picture();
        const std::vector<std::vector<Box2>> numbers = Drawn();
        ASSERT_EQ(numbers.size(), 1u);
        Box2 digits = numbers.front().front();
        for (const Box2& quad : numbers.front())
            digits = {glm::min(digits.min, quad.min), glm::max(digits.max, quad.max)};
        // The starburst's rows, above and below the digits' columns: the red that the number brings.
        int top = during.size.y, bottom = -1;
        for (int x = static_cast<int>(digits.min.x); x <= static_cast<int>(digits.max.x); ++x)
            for (int y = 0; y < during.size.y; ++y) {
                const glm::ivec2 pixel{x, y};
                const Vec3 colour = Colour(during, pixel);
                if (Changed(before, during, pixel) && colour.r > 0.4f && colour.r - colour.g > 0.35f) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        tallest = std::max(tallest, static_cast<float>(bottom - top + 1) / numbers.front().front().Size().y);
        Play().Wait(0.04f);
    }
    // It shows above and below the digits, and by no more than a quarter of their height on each side.
    EXPECT_GT(tallest, 1.05f);
    EXPECT_LT(tallest, 1.5f);
}

TEST_F(PoppingNumbers, CriticalHitsOnACrowdDoNotBlendToWhite) {
    const Vec3 aside = StartAside();
    const Engine::Bitmap before = Play().Picture();
    // As many as a shot that strikes five monsters at one another's side.
    for (const Vec3& offset :
         {Vec3(0), Vec3(0.4f, 0, 0.3f), Vec3(-0.3f, 0, 0.5f), Vec3(0.2f, 0, -0.4f), Vec3(0.6f, 0, 0)})
        FxManager::PlayNumber(Effect::CriticalNumber, aside + offset, 127);
    for (int moment = 0; moment < 6; ++moment) {
        const Engine::Bitmap during = Play().Picture();
        int changed = 0, white = 0;
        for (int y = 0; y < during.size.y; ++y)
            for (int x = 0; x < during.size.x; ++x)
                if (Changed(before, during, {x, y})) {
                    ++changed;
                    const Vec3 colour = Colour(during, {x, y});
                    white += std::min({colour.r, colour.g, colour.b}) > 0.8f;
                }
        EXPECT_LT(white, changed / 50) << "at moment " << moment;
        Play().Wait(0.04f);
    }
}

} // namespace
} // namespace Quoril
