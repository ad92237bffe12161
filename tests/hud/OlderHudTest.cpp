/*
 * Plays the older fight screen on top of a running battle and checks what its nodes show: fills,
 * texts, positions and whether they are active. The fixture starts the battle, spawns the screen
 * under the UI root and sets up its skill buttons, so a test can find nodes by path from its first
 * line. Tests tap the screen or change the hero and monsters directly, and step or wait where the
 * screen needs frames to catch up.
 */
#include "core/defines/SkillDefine.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "hud/HudTest.h"
#include "hud/UIHelper.h"
#include "hud/buttons/BaseSkillButton.h"
#include "hud/buttons/SkillButtonsInitializer.h"
#include "hud/older/BossStatusUI.h"
#include "hud/older/MonHpUI.h"
#include "hud/older/UIFollowTarget.h"

namespace Quoril {
namespace {

/// The older screen lies over the running battle's.
class OlderHud : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Start(0, 4);
        Node& hud = Spawn(R"({"name": "Older", "template": "Hud/Older/FightHud"})", Node::Find("UI Root"));
        hud.GetBelow<SkillButtonsInitializer>()->InitializeButtons();
        Play().Step();
    }
};

TEST_F(OlderHud, ACoolDownWaitsForItsSkillAndCanBeCutShort) {
    BaseSkillButton& button = *UIManager::m_SkillBtnScript[0];
    const float coolTime = SkillDefine::FindActiveSkillInfo(button.GetEnumID(), 1)->coolTime;
    Play().Tap("Skill_Btn_0");
    // Gives the tap time to start the skill. Without it, the wait below could find the hero not
    // yet in a skill state and end at once.
    Play().Wait(0.1f);
    ASSERT_TRUE(Play().WaitFor([] { return !Hero().IsSkillState(); }, 4));
    // The count runs from the end of the skill, not from the tap: 0.2 s before coolTime the button
    // still refuses, and 0.3 s later, 0.1 s past it, it is ready.
    Play().Wait(coolTime - 0.2f);
    EXPECT_FALSE(button.IsPossibleTrigger());
    Play().Wait(0.3f);
    EXPECT_TRUE(button.IsPossibleTrigger());
    EXPECT_TRUE(At("Skill_Btn_0/Ready").IsActive());

    Play().Tap("Skill_Btn_0");
    Play().Wait(3);
    EXPECT_FALSE(At("Skill_Btn_0/Ready").IsActive());
    UIHelper::ResetCoolTime();
    Play().Step();
    EXPECT_TRUE(button.IsPossibleTrigger());
    // This button was not tapped, so the reset must not light its Ready mark.
    EXPECT_FALSE(At("Skill_Btn_1/Ready").IsActive());

    Play().Tap("Rush_Btn");
    Play().Wait(3);
    EXPECT_NEAR(FillAt("Rush_Btn/Reload"), 0.5f, 0.05f);
}

TEST_F(OlderHud, TheYellowGaugeLagsBehindAHitAndAHealPopsUp) {
    const float half = Hero().GetStatusBase(BaseStatT::MHP) / 2;
    Hero().SetStatusBase(BaseStatT::HP, half);
    // The front gauge has dropped by 0.25 s while the one behind it still stands at full; by 0.6 s
    // both have come to rest. The comparisons are exact, so a gauge still on its way fails them.
    Play().Wait(0.25f);
    EXPECT_EQ(FillAt("Older/Status/Health/Fill"), 0.5f);
    EXPECT_EQ(FillAt("Older/Status/Health/Lag"), 1);
    Play().Wait(0.35f);
    EXPECT_EQ(FillAt("Older/Status/Health/Lag"), 0.5f);

    // The pop-up tells the gain since the last value, 15, while Now tells the whole health.
    Hero().SetStatusBase(BaseStatT::HP, half + 15);
    Play().Step();
    EXPECT_EQ(TextAt("Older/Status/Healed"), "+15HP");
    EXPECT_EQ(TextAt("Older/Status/Health/Now"), fmt::format("{:.0f}", half + 15));
    Play().Wait(1);
    EXPECT_FALSE(At("Older/Status/Healed").IsActive());
}

TEST_F(OlderHud, TheBossPanelMovesOnToTheNextAnnouncedBoss) {
    auto& panel = *At("Older/BossStatus").Get<BossStatusUI>();
    BaseMonster& troll = *Call("Boss").back();
    BaseMonster& stone = *Call("Stone").back();
    panel.Add(troll.GetName());
    panel.Add(stone.GetName());
    // The second boss is wounded while the first is still on show, so the 0.75 below proves that
    // the panel takes up the next boss's own health when it moves on.
    SetHpShare(stone, 0.75f);
    EXPECT_EQ(TextAt("Main/Name"), "Mossback the Troll");
    panel.Remove(troll.GetName());
    EXPECT_EQ(FillAt("Main/Bar/Fill"), 0.75f);
    panel.Remove(stone.GetName());
    EXPECT_FALSE(At("Main").IsActive());
}

TEST_F(OlderHud, ThePartnerListFoldsOutSwapsAndPauses) {
    // Reads the picture afresh at each call, so comparing sprites tells who is at the head of the
    // list.
    const auto leader = [] { return At("PartnerHead/pic_head").Get<Engine::Image>()->GetSprite(); };
    const auto first = leader(), third = At("PartnerHead1/pic_head").Get<Engine::Image>()->GetSprite();
    Play().Tap("PartnerHead");
    EXPECT_EQ(Engine::Rect::Of(At("pat_bg")).Size().x, 272);
    Play().Tap("PartnerHead1");
    EXPECT_EQ(leader(), third);
    // The same tap again undoes the swap, as the former leader now sits in that place.
    Play().Tap("PartnerHead1");
    EXPECT_EQ(leader(), first);
    Play().Tap("PartnerHead");
    EXPECT_EQ(At("pat_bg").LocalPosition(), Vec3(47, -123, 0));
    EXPECT_FALSE(At("PartnerHead0").IsActive());

    // One button does both: the first tap stops time and the second, made while time stands still,
    // sets it going again.
    for (const float scale : {0.0f, 1.0f}) {
        Play().Tap("Pause_Btn");
        EXPECT_EQ(Engine::Time::Scale(), scale);
    }
}

TEST_F(OlderHud, LabelsFollowWhatTheCameraSees) {
    BaseMonster& goblin = *Call("Pack").front();
    auto& label = *Spawn(R"({"template": "UIs/HurtFont"})", &At("Older")).Get<UIFollowTarget>();
    auto& bar = *Spawn(R"({"template": "Hud/Older/MonsterBar"})", &At("Older")).Get<MonHpUI>();
    label.SetTarget(&goblin.GetNode());
    bar.SetMonster(&goblin.GetNode());
    goblin.PlaceAt(Hero().Position() + Vec3(3, 0, 0));
    Play().Wait(1);
    // The expected place is the monster's position taken to the screen and from there into the
    // canvas's world, as the labels live on the canvas.
    const Vec3 place = Engine::Canvas::ScreenToWorld(Engine::Camera::Main()->WorldToScreen(goblin.Position()));
    EXPECT_THAT(label.GetNode().Position(), IsNear(place, 2));
    EXPECT_THAT(At("MobHp").Position(), IsNear(place, 100));

    // Forty units back, the goblin is out of the camera's sight. The place was worked out before
    // this move, so the last check shows that the hidden label stays where it was and does not
    // follow.
    goblin.PlaceAt(Hero().Position() - Vec3(0, 0, 40));
    Play().Step();
    EXPECT_FALSE(label.IsVisible());
    EXPECT_THAT(label.GetNode().Position(), IsNear(place, 2));
}

} // namespace

} // namespace Quoril
