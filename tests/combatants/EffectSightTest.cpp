#include "actors/effects/BaseEff.h"
#include "engine/platform/Window.h"
#include "game_support/GameTest.h"

using namespace Quoril;

namespace {

/// A fighter playing one of its clips, and the effect that the clip shows around it.
struct Showing {
    std::string_view model, clip;
    /// The hero stands at the origin, and a monster before him.
    Vec3 place;
    std::string_view effect;
    Color tint;
    /// Seconds into the clip at which the effect starts, and after that at which it begins to fill the most.
    float start, from;
    /// How many moments of its height are seen, a twentieth of a second apart.
    int moments;
    /// The share of the fighter that it leaves in sight: a flash may cover more of him than what lasts for seconds.
    float least;
};

constexpr float MomentApart = 0.05f;
/// A pixel that the effect changes by less than this is still the fighter's.
constexpr float Unchanged = 0.1f;

/// Fighters alone in the dark, seen as the battle camera sees them.
class EffectSight : public GameTest {
protected:
    void SetUp() override {
        StartEngine();
        m_Window.emplace(Engine::WindowOptions{.size{640, 360}, .offscreen = true});
        Spawn(R"({ "position": [0, 5.8, -5.6], "rotation": [45, 0, 0], "components": {
            "Camera": { "background": "#000000" },
            "Environment": { "ambient": "#808080", "sky": "#404858", "key": "#fff0d8", "keyIntensity": 1 } } })");
    }

    /// The share of the fighter's pixels that the effect leaves much as they would be without it.
    float ShareInSight(const Showing& showing) {
        const auto pose = [&](bool withEffect) {
            Node& fighter = Spawn(fmt::format(R"({{ "components": {{ "Model": {{ "model": "{}" }},
                "ClipPlayer": {{ "default": "{}" }} }} }})",
                                              showing.model, showing.clip));
            fighter.SetPosition(showing.place);
            RunFor(showing.start);
            if (withEffect) {
                auto& effect = *Spawn(fmt::format(R"({{ "template": "{}" }})", showing.effect)).Get<BaseEff>();
                effect.Init(0);
                effect.Enable(showing.place);
                effect.SetTint(showing.tint);
                effect.GetNode().SetParent(&fighter);
            }
            RunFor(showing.from);
            std::vector<Engine::Bitmap> moments;
            for (int moment = 0; moment < showing.moments; ++moment, RunFor(MomentApart))
                moments.push_back(m_Window->Screenshot());
            fighter.Destroy();
            Step();
            return moments;
        };
        const std::vector<Engine::Bitmap> alone = pose(false), around = pose(true);
        int body = 0, seen = 0;
        for (std::size_t moment = 0; moment < alone.size(); ++moment)
            for (std::size_t i = 0; i < alone[moment].pixels.size(); ++i) {
                const Vec3 bare = Vec3(alone[moment].pixels[i].ToColor().ToVec4());
                if (glm::length(bare) < 0.05f)
                    continue;
                ++body;
                seen += glm::distance(bare, Vec3(around[moment].pixels[i].ToColor().ToVec4())) < Unchanged;
            }
        EXPECT_GT(body, 1000) << showing.model << " is too small to judge";
        return static_cast<float>(seen) / static_cast<float>(std::max(body, 1));
    }

    std::optional<Engine::Window> m_Window;
};

TEST_F(EffectSight, AFighterStaysInSightThroughTheHeightOfItsOwnEffect) {
    const Color ifritsTint = *Color::FromHex("#ff8048");
    const Showing showings[]{
        {"Models/Warrior", "ShadowDance", Vec3(0), "Effs/Heroes/ShadowDanceEnd", Color::White(), 1.95f, 0.02f, 3, 0.5f},
        {"Models/Warrior", "ShockWave", Vec3(0), "Effs/Heroes/ShockWave", Color::White(), 0.68f, 0.02f, 3, 0.5f},
        {"Models/Ifrit", "Storm", Vec3(0, 0, 1.5f), "effectPrefab/eff_boss05/eff_boss_skill1", ifritsTint, 0.8f, 0.3f,
         12, 0.9f},
    };
    for (const Showing& showing : showings)
        EXPECT_GT(ShareInSight(showing), showing.least) << showing.effect << " on " << showing.model;
}

} // namespace
