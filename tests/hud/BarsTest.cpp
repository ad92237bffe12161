/*
 * Plays the game with its HUD and checks what bars, counters, arrows and floating texts show. A
 * test starts the stage, changes monsters or the hero, and reads the nodes back by path or type.
 * Monster and boss bars are read straight after a change of health, while the status, arrows and
 * combo are read after the play has stepped or waited.
 */
#include "actors/effects/FxManager.h"
#include "core/defines/EffDefine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/assets/Material.h"
#include "engine/text/Localization.h"
#include "hud/HudTest.h"
#include "hud/bars/EnemyHealthBar.h"
#include "hud/bars/OpenWorldBossHealthBar.h"
#include "hud/counters/GameComboView.h"
#include "hud/labels/FloatingText.h"
#include "hud/labels/GuideMonPositionUI.h"
#include "hud/labels/NumEff.h"
#include "playtest/allocations/Allocations.h"

namespace Quoril {
namespace {

class Bars : public HudTest {
protected:
    static std::size_t ShownBars() { return Node::FindAll<EnemyHealthBar>().size(); }

    // Unused arrows stay as inactive children of the guide, so only the active ones count as
    // shown.
    static std::vector<Node*> ShownArrows() {
        std::vector<Node*> shown;
        std::ranges::copy_if(At("Guide").Children(), std::back_inserter(shown), &Node::IsActive);
        return shown;
    }
};

TEST_F(Bars, TheStatusIsTrueFromTheFirstFrameAndFollowsKillsAndLevels) {
    Start(0, 2);
    EXPECT_EQ(TextAt("Status/Health/Value"), "418/418");
    EXPECT_EQ(TextAt("Status/Mana/Value"), "104/104");
    EXPECT_EQ(TextAt("Status/Level/Number"), "2");
    EXPECT_THAT(TextAt("Status/Experience/Value"), testing::StartsWith("0/"));
    EXPECT_EQ(TextAt("Gold/Value"), "0");

    Call("Pack");
    KillAll();
    SetHpShare(Hero(), 0.25f);
    Play().Step();
    EXPECT_EQ(FillAt("Status/Health/Fill"), 0.25f);
    EXPECT_NE(TextAt("Gold/Value"), "0");
    EXPECT_GT(FillAt("Status/Experience/Fill"), 0);

    // At level 60 the experience bar stands full, and health has grown to where its text needs a
    // thousands separator.
    ReachLevel(60);
    Play().Wait(0.5f);
    EXPECT_EQ(TextAt("LevelBadge/Shield/Number"), "60");
    EXPECT_EQ(FillAt("Status/Experience/Fill"), 1);
    EXPECT_THAT(TextAt("Status/Health/Value"), testing::HasSubstr(","));
    // The level badge is still up half a second after the level is reached, and gone two seconds
    // later.
    Play().Wait(2);
    EXPECT_FALSE(At("LevelBadge").IsActive());
}

TEST_F(Bars, AMonstersBarShowsFromItsFirstWoundAndReturnsHoweverItLeaves) {
    Start();
    // Compared again after three rounds of twelve monsters: bars must be reused, not added.
    const std::size_t made = At("MonsterBars").Children().size();
    for (int round = 0; round < 3; ++round) {
        std::vector<BaseMonster*> pack;
        for (int i = 0; i < 12; ++i) {
            pack.push_back(ObjectManager::IssueMon(Goblin, ObjectManager::NextMonName(), false));
            pack.back()->Spawn(MonGrade::NORMAL, 1, {0, 0, 50}, Engine::Axis::Forward);
            // These monsters are issued by hand, so the test raises the event itself.
            StageManager::MonsterSpawned.Raise(*pack.back());
        }
        EXPECT_EQ(ShownBars(), 0u);
        for (int i = 0; i < 3; ++i)
            SetHpShare(*pack[i], 0.5f);
        EXPECT_EQ(ShownBars(), 3u);
        // The bar of a monster without health goes at once, before the monster is paid back. The
        // other two wounded ones are paid back alive, and their bars must go as well.
        SetHpShare(*pack[0], 0);
        EXPECT_EQ(ShownBars(), 2u);
        for (BaseMonster* monster : pack)
            ObjectManager::PayBackMob(Goblin, *monster, false);
        EXPECT_EQ(ShownBars(), 0u);
    }
    EXPECT_EQ(At("MonsterBars").Children().size(), made);
}

TEST_F(Bars, TheBossBarFollowsTheLastBossOnly) {
    Start();
    EXPECT_FALSE(At("BossBar").IsActive());
    BaseMonster& first = *Call("Boss").back();
    BaseMonster& second = *Call("Stone").back();
    EXPECT_EQ(FillAt("BossBar/Details/Bar/Fill"), 1);
    // The first boss dies while the second is wounded: the bar has to stay at the second's 0.75
    // and not close with the first.
    SetHpShare(second, 0.75f);
    SetHpShare(first, 0);
    EXPECT_TRUE(At("BossBar").IsActive());
    EXPECT_FLOAT_EQ(FillAt("BossBar/Details/Bar/Fill"), 0.75f);
    // Both bosses have been wounded by now, yet neither gets an ordinary monster's bar.
    EXPECT_EQ(ShownBars(), 0u);
    SetHpShare(second, 0);
    EXPECT_FALSE(At("BossBar").IsActive());
}

TEST_F(Bars, TheOpenWorldBarShowsTheNearestLivingBossInRange) {
    Start();
    Node& root = Spawn(R"({"template": "Hud/OpenWorldHud"})");
    auto& bar = *root.GetBelow<OpenWorldBossHealthBar>();
    const Node& details = *bar.GetNode().FindChild("Details");
    BaseMonster& troll = *Call("Boss").back();
    BaseMonster& stone = *Call("Stone").back();
    bar.SetHero(Hero());
    bar.SetTarget(troll);
    bar.SetTarget(stone);
    Play().Step();
    EXPECT_FALSE(details.IsActive());

    // The troll stands 4 units away and the stone 8, so the troll's name is expected although the
    // stone was set as target last.
    troll.PlaceAt(Hero().Position() + Vec3(4, 0, 0));
    stone.PlaceAt(Hero().Position() - Vec3(8, 0, 0));
    Play().Wait(0.5f);
    EXPECT_EQ(details.FindChild("Name")->Get<Engine::Text>()->GetText(), "Mossback the Troll");
    stone.ForceDead();
    troll.ForceDead();
    Play().Step();
    EXPECT_FALSE(details.IsActive());
}

TEST_F(Bars, TheComboCountsFromTheSecondHitAndLapses) {
    Start();
    const Engine::Text& count = *At("Combo/Count").Get<Engine::Text>();
    // The second round repeats the first: a combo that had not lapsed would already show at its
    // first hit.
    for (int round = 0; round < 2; ++round) {
        UIManager::m_ComboView->OnEnemyHit();
        Play().Step();
        EXPECT_EQ(count.Alpha(), 0);
        UIManager::m_ComboView->OnEnemyHit();
        UIManager::m_ComboView->OnEnemyHit();
        // Three hits read as 2, since the first is not counted. After 4 seconds the text is half
        // faded, and the 4.1 seconds that follow let it lapse.
        Play().Wait(4);
        EXPECT_EQ(count.GetText(), "2");
        EXPECT_NEAR(count.Alpha(), 0.5f, 0.01f);
        Play().Wait(4.1f);
    }
}

TEST_F(Bars, ArrowsPointAtMonstersOutOfViewAlsoBehindTheCamera) {
    Start();
    const std::vector<BaseMonster*> pack = Call("Pack");
    Play().Step();
    EXPECT_EQ(ShownArrows().size(), 10u);
    // One monster is left, so the one arrow shown must be its own.
    for (BaseMonster* monster : std::span(pack).subspan(1))
        ObjectManager::PayBackMob(Goblin, *monster, false);

    // The way's y becomes the world's z: (0, -1) puts the monster 40 units behind the hero, and
    // its arrow must point down the screen.
    for (const Vec2& way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        pack[0]->PlaceAt(Hero().Position() + Vec3(way.x, 0, way.y) * 40.0f);
        Play().Step();
        ASSERT_EQ(ShownArrows().size(), 1u);
        // Above 0.9 the arrow is within about 26 degrees of the way. The next check wants it well
        // out on that same side, not near the middle.
        EXPECT_GT(glm::dot(Vec2(ShownArrows()[0]->Up()), way), 0.9f);
        EXPECT_GT(glm::dot(Vec2(ShownArrows()[0]->Position()), way), 200);
    }
    GuideMonPositionUI::SetHideMonGuidePos(true);
    Play().Step();
    EXPECT_TRUE(ShownArrows().empty());
}

TEST_F(Bars, WithoutMonstersOneArrowPointsToTheWayPoint) {
    WriteZones({Wave("Pack", Goblin, 1) + R"(, { "template": "Triggers/WayPoint", "position": [-20, 0, 0] })"});
    Start();
    Play().Step();
    ASSERT_EQ(ShownArrows().size(), 1u);
    EXPECT_LT(ShownArrows()[0]->Up().x, -0.9f);
    // A monster this near is in view and needs no arrow, and while it lives the way point's arrow
    // is gone too.
    Call("Pack").front()->PlaceAt(Hero().Position() + Vec3(2, 0, 0));
    Play().Step();
    EXPECT_TRUE(ShownArrows().empty());
}

TEST_F(Bars, AFrameWithBarsArrowsAndCoolDownsAllocatesNothing) {
    Start();
    // Wounding the whole pack brings up its bars, and the skill is used before the wait. Only the
    // single step inside the lambda is measured, so what the set-up allocates does not count.
    for (BaseMonster* monster : Call("Pack"))
        SetHpShare(*monster, 0.5f);
    Play().Tap("Skill1");
    Play().Wait(3);
    EXPECT_EQ(AllocationsOf([this] { Play().Step(); }), 0u);
}

TEST_F(Bars, ANumberIsCentredAndNeverWrong) {
    Start();
    auto& number = *Spawn(R"({"template": "Effs/PF_Eff_MonDamageNum"})").Get<NumEff>();
    number.Init(0);
    // Zero shows no digits, a negative value shows its size without a sign, and one beyond six
    // digits stops at 999999. One object takes all the values in turn, so digits left over from a
    // longer number would show up in a shorter one.
    for (auto [value, expected] : {std::pair{1204, "1204"}, {7, "7"}, {0, ""}, {-30, "30"}, {12345678, "999999"}}) {
        number.SetValue(value);
        std::string shown;
        float centre = 0;
        for (const auto* digit : number.GetNode().GetAllBelow<Engine::MeshRenderer>()) {
            // Each digit is a tenth of the texture's width, so an offset of 0.7 reads as 7;
            // rounding absorbs the float error.
            shown += std::to_string(std::lround(digit->SharedMaterial()->textureOffset.x * 10));
            centre += digit->GetNode().LocalPosition().x;
        }
        EXPECT_EQ(shown, expected);
        // The digits' places add up to zero when they lie evenly around the node.
        EXPECT_NEAR(centre, 0, 0.001f);
    }
}

TEST_F(Bars, NumbersAtOnePlaceMoveApartInsteadOfOverlapping) {
    Start();
    const Vec3 at = Hero().GetNode().Position() + Vec3{0, 1, 3};
    // Finds a number by any one digit equal to the value, so it suits only single-digit values
    // that differ from those still shown.
    const auto placeOfNewest = [&](int value) {
        FxManager::PlayNumber(Effect::DamageNumber, at, value);
        for (const NumEff* number : Node::FindAll<NumEff>())
            if (number->GetNode().IsActive() && number->GetNode().GetBelow<Engine::MeshRenderer>() &&
                std::ranges::any_of(number->GetNode().GetAllBelow<Engine::MeshRenderer>(), [&](const auto* digit) {
                    return std::lround(digit->SharedMaterial()->textureOffset.x * 10) == value;
                }))
                return number->GetNode().Position();
        // This marks the test as failed without ending it, so a place still has to be returned.
        ADD_FAILURE() << "no number " << value;
        return Vec3(0);
    };
    const Vec3 first = placeOfNewest(1);
    const Vec3 second = placeOfNewest(2);
    const Vec3 third = placeOfNewest(3);
    EXPECT_GT(second.y, first.y + 0.3f) << "the first way is up";
    EXPECT_GT(glm::distance(third, first), 0.3f);
    EXPECT_GT(glm::distance(third, second), 0.3f);
    // After a second the earlier numbers have left, and a new one takes the first place again.
    Play().Wait(1);
    EXPECT_THAT(placeOfNewest(4), IsNear(first, 0.01f));
}

TEST_F(Bars, AFloatingTextComesBackClean) {
    Start();
    auto& pool = *At("FloatingTexts").Get<FloatingTextsPool>();
    FloatingText& text = pool.Get();
    const Engine::Text& label = *text.GetNode().GetBelow<Engine::Text>();
    const Color usual = label.GetColor();
    text.Show(Hero().GetNode(), "Ouch", Color{1, 0, 0, 1});
    Play().Expect("Ouch");
    Play().Wait(1);
    // The pool hands out the same object again, so the empty text and usual colour below show that
    // it was reset.
    EXPECT_EQ(&pool.Get(), &text);
    EXPECT_EQ(label.GetText(), "");
    EXPECT_EQ(label.GetColor(), usual);
}

TEST_F(Bars, AMissReadsInThePlayersLanguage) {
    Start();
    for (auto [language, word] : {std::pair{"en", "MISS"}, {"ru", "ПРОМАХ"}}) {
        // The language changes while the game runs, so a word kept from the first round would fail
        // the second.
        ASSERT_TRUE(Engine::Localization::SetLanguage(language));
        FxManager::PlayEff(Effect::DodgeText, Hero().GetNode().Position(), Engine::Axis::Forward);
        Play().Expect(word);
        Play().Wait(1.5f);
    }
}

} // namespace

} // namespace Quoril
