#include "combatants/Arena.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/assets/Bitmap.h"

#include <numbers>

namespace Quoril {
namespace {

/// A pixel that changes by less than this is still the hero's.
constexpr float Unchanged = 0.1f;

/// The player's hero with monsters pressed close at his sides, seen by the battle camera.
class CrowdSight : public Arena {
protected:
    void SetUp() override {
        Arena::SetUp();
        Begin(JobType::WARRIOR);
        constexpr float Apart = 0.8f;
        for (const float degrees : {90.0f, 270.0f, 60.0f, 300.0f, 120.0f, 240.0f}) {
            const float angle = degrees * std::numbers::pi_v<float> / 180;
            m_Crowd.push_back(&Dummy(Hero().Position() + Vec3(std::sin(angle), 0, std::cos(angle)) * Apart));
        }
        // Until they have risen.
        Wait(2.5f);
        // All hold still, so that whatever else changes is the effects'.
        for (Engine::Animator* animator : Node::FindAll<Engine::Animator>())
            animator->SetEnabled(false);
    }

    /// The least share of the hero's pixels that stay much as they were over the moments after `strike`.
    float LeastInSight(const std::function<void()>& strike) {
        Node& body = *Hero().GetNode().FindChild("Body");
        // His silhouette through the monsters before him would count their own flashes.
        for (Engine::Renderer* renderer : body.GetAllBelow<Engine::Renderer>())
            renderer->SetBehind({});
        // His pixels are those that change when he is taken away.
        const Engine::Bitmap before = Picture();
        body.SetActive(false);
        const Engine::Bitmap without = Picture();
        body.SetActive(true);
        std::vector<std::size_t> hero;
        for (std::size_t pixel = 0; pixel < before.pixels.size(); ++pixel)
            if (glm::distance(Colour(before, pixel), Colour(without, pixel)) > 0.2f)
                hero.push_back(pixel);
        EXPECT_GT(hero.size(), 1500u);

        strike();
        float least = 1;
        for (int moment = 0; moment < 5; ++moment) {
            const Engine::Bitmap during = Picture();
            const auto seen = std::ranges::count_if(hero, [&](std::size_t pixel) {
                return glm::distance(Colour(before, pixel), Colour(during, pixel)) < Unchanged;
            });
            least =
                std::min(least, static_cast<float>(seen) / static_cast<float>(std::max<std::size_t>(hero.size(), 1)));
            Wait(0.03f);
        }
        return least;
    }

    Engine::Bitmap Picture() { return m_Player->Picture(); }

    static Vec3 Colour(const Engine::Bitmap& picture, std::size_t pixel) {
        return Vec3(picture.pixels[pixel].ToColor().ToVec4());
    }

    std::vector<BaseMonster*> m_Crowd;
};

TEST_F(CrowdSight, TheHeroStaysInSightThroughTheFlashesOfHisBlowsOnAllBesideHim) {
    const float least = LeastInSight([&] {
        for (BaseMonster* monster : m_Crowd)
            SendObjMsgHelper::SendMsg_Attacked(*monster, Hero(), {.attackerType = AttackerT::HeroSkill});
    });
    EXPECT_GT(least, 0.85f);
}

} // namespace
} // namespace Quoril
