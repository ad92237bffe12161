/*
 * Checks the red flash shown when the hero is hit: how long it is seen, when its pictures are made
 * and where they lie. Strength is measured from the opacity of the nodes and not from pixels, and
 * the layout test runs once for each screen size listed at the end.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"
#include "engine/ui/paint/Atlas.h"
#include "hud/HudTest.h"

namespace Quoril {
namespace {

/// The red at the screen's edges that tells the player that his hero was hit.
class HitCue : public HudTest {
protected:
    static Node& Cue() { return At("Attacked"); }

    /// How strongly it shows: its most opaque picture, faded by the groups above that picture.
    static float Shown() {
        float most = 0;
        for (const Engine::Image* image : Cue().GetAllBelow<Engine::Image>()) {
            float alpha = image->Alpha();
            // Climbs from the picture to the cue itself and stops there: a picture at 0.8 in a
            // group at 0.5 counts as 0.4, and groups above the cue are left out.
            for (const Node* node = &image->GetNode(); node; node = node == &Cue() ? nullptr : node->Parent())
                if (const Engine::Group* group = node->Get<Engine::Group>())
                    alpha *= group->Alpha();
            most = std::max(most, alpha);
        }
        return most;
    }
};

/// The same on a screen of the size given.
class HitCueOnScreen : public HitCue, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        // Set before the base set-up, so that the screen has this size from the start.
        m_Options.screenSize = GetParam();
        HitCue::SetUp();
    }
};

TEST_F(HitCue, AVolleyOfHitsShowsItBrieflyAndDoesNotHoldItUp) {
    Start();
    BaseMonster& goblin = *Call("Pack").front();
    // A million health keeps the hero standing through the volley.
    Hero().SetStatusBase(BaseStatT::MHP, 1e6f);
    Hero().SetStatusBase(BaseStatT::HP, 1e6f);
    // Ten blows in a second, as the fists of a storm fall.
    constexpr int Blows = 10, FramesApart = 6;
    float most = 0;
    int shown = 0;
    // Sixty frames with a blow at 0, 6, 12 and so on to 54; the cue may be seen in fewer than
    // thirty of them.
    for (int frame = 0; frame < Blows * FramesApart; ++frame) {
        if (frame % FramesApart == 0)
            SendObjMsgHelper::SendMsg_Attacked(Hero(), goblin, {});
        Play().Step();
        most = std::max(most, Shown());
        shown += Shown() > 0.1f;
    }
    EXPECT_GT(most, 0.5f) << "it does not show";
    EXPECT_LT(shown, Blows * FramesApart / 2) << "it stays up for most of the volley";
}

TEST_F(HitCue, ItsPicturesAreMadeWhileTheBattleLoadsAndNotAtTheFirstBlow) {
    Start();
    const std::size_t made = Engine::Ui::GetAtlas().PatchCount();
    // Rehearsing would add to the atlas whatever the cue still lacks, so an unchanged count means
    // that loading had made it all.
    Engine::Canvas::Rehearse(Cue());
    EXPECT_EQ(Engine::Ui::GetAtlas().PatchCount(), made);
}

TEST_P(HitCueOnScreen, ItKeepsClearOfThePanelsTheJoystickAndTheButtons) {
    Start();
    const std::string_view widgets[]{
        "Status", "Gold",   "PauseButton", "AutoPlay", "Friend",  "AttackButton", "Rush",
        "Skill1", "Skill2", "Skill3",      "Skill4",   "BossBar", "StageName",    "AnalogJoystick/Base"};
    const std::vector<Engine::Image*> pictures = Cue().GetAllBelow<Engine::Image>();
    // Without pictures the loops below would check nothing and still pass.
    ASSERT_FALSE(pictures.empty());
    for (const Engine::Image* image : pictures) {
        // Whole rectangles are compared, so even a transparent corner of a picture may not reach a
        // widget.
        const Engine::Box2 lit = image->GetRect().ScreenBounds();
        for (const std::string_view widget : widgets)
            EXPECT_TRUE(lit.Intersection(Engine::Rect::Of(At(widget)).ScreenBounds()).IsEmpty())
                << image->GetNode().Name() << " lies under " << widget;
    }
}

// Shapes of 16:9, 4:3 and 20:9, since widgets tied to the edges move closer together or apart with
// the shape.
INSTANTIATE_TEST_SUITE_P(Sizes, HitCueOnScreen,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2400, 1080)));

} // namespace
} // namespace Quoril
