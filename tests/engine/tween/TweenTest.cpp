/*
 * Runs tweens, sequences and tweener components over counted frames and compares nodes with values
 * worked out by hand. Most tests start a motion, let time pass through Pass, Step or RunFor, and
 * then read the node or what the callbacks noted. Callbacks capture locals by reference, so their
 * tweens have to end or be killed before those locals go.
 */
#include "engine/scene/Type.h"
#include "engine/tween/Appearance.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "playtest/allocations/Allocations.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

constexpr float Close = 1e-3f;

// A minimal target for fading that keeps its alpha as a plain number and counts the finish calls
// it gets.
struct Cover : Component, Fadeable {
    // Registering Done under its name is what lets SetFinishCall reach it through the string
    // "Done".
    static void Describe(Type<Cover>& type) { type.Method("Done", &Cover::Done); }

    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
    void Done() { ++finishes; }

    float alpha = 1;
    int finishes = 0;
};

class Tweening : public EngineTest {
protected:
    /// Frames of a sixteenth of a second add up without rounding.
    void Pass(float seconds) { Step(static_cast<int>(seconds * 16), 1 / 16.0f); }
};

TEST(Eases, RunWithoutJumpsFromZeroToOne) {
    constexpr int Steps = 4000;
    // The casts walk through the enumeration by number, so an ease declared outside the range from
    // InSine to InOutBounce goes unchecked.
    for (int number = static_cast<int>(Ease::InSine); number <= static_cast<int>(Ease::InOutBounce); ++number) {
        const auto ease = static_cast<Ease>(number);
        for (float i = 0; i < Steps; ++i)
            ASSERT_NEAR(Eased(ease, i / Steps), Eased(ease, (i + 1) / Steps), 0.03f) << EnumName(ease) << " at " << i;
    }
    // One minus a half to the fourth power is 0.9375. InBack, checked next, must dip below zero
    // before it rises.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuart, 0.5f), 0.9375f);
    EXPECT_LT(Eased(Ease::InBack, 0.3f), 0);
}

TEST_F(Tweening, ADelayedTweenStartsFromWhereAnEarlierOneEnded) {
    Node& popUp = Spawn(R"({"scale": 0})");
    int completions = 0;
    Tweens::Scale(popUp, 2, 0.5f);
    const Tween out = Tweens::Scale(popUp, 0, 0.5f).SetDelay(1).OnComplete([&] { ++completions; });
    // The default ease covers three quarters of the way in half the time, hence 1.5 after 0.25 s.
    // The second tween wakes at 1 s and reads its start then: at 1.25 s it has gone from 2 to 0.5.
    // Had it read the start when created, it would run from 0 to 0.
    for (const auto& [seconds, scale] : {std::pair{0.25f, 1.5f}, {0.5f, 2}, {0.5f, 0.5f}, {1, 0}}) {
        Pass(seconds);
        EXPECT_NEAR(popUp.LocalScale().x, scale, Close);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(out.IsActive());
}

TEST_F(Tweening, RotationGoesTheShortWayOrThroughEveryDegreeAndReplacesTheLast) {
    Node& node = Spawn(R"({"rotation": [0, 350, 0]})");
    // From 350 to 10 degrees the short way leads through 0, so halfway the node faces straight
    // ahead.
    Tweens::Rotate(node, {0, 10, 0}, 1).SetEase(Ease::Linear);
    Pass(0.5f);
    EXPECT_THAT(node.Forward(), IsNear(Axis::Forward, Close));
    // This tween ends long before the first one would have. Had the first kept running, it would
    // have left the node at 10 degrees instead of 90.
    Tweens::Rotate(node, {0, 90, 0}, 0.125f);
    Pass(1);
    EXPECT_THAT(node.Forward(), IsNear(Axis::Right, Close));

    Node& wheel = Spawn("{}");
    // Two whole turns end where they began, so the short way would not move at all. With
    // Turn::Full an eighth of a second makes 90 degrees.
    Tweens::Rotate(wheel, {0, 0, 720}, 1, Turn::Full).SetEase(Ease::Linear);
    Pass(0.125f);
    EXPECT_THAT(wheel.Right(), IsNear(Axis::Up, Close));
}

TEST_F(Tweening, PunchShakeAndJumpStrayAndLandExactly) {
    const Vec3 home(1, 2, 3);
    const std::function<void(Node&)> starts[] = {
        [](Node& node) { Tweens::PunchPosition(node, Axis::Up, 1, 2); },
        [](Node& node) { Tweens::Shake(node, 1); },
        [home](Node& node) { Tweens::Jump(node, home, 1, 1, 1); },
    };
    for (const auto& start : starts) {
        Node& node = Spawn(R"({"position": [1, 2, 3]})");
        start(node);
        float farthest = 0;
        // The distance is taken before each step, and the node has to be back home once the 70
        // frames are over.
        for (int frame = 0; frame < 70; ++frame, Step())
            farthest = std::max(farthest, Distance(node.Position(), home));
        EXPECT_NEAR(farthest, 1, 0.1f);
        EXPECT_THAT(node.Position(), IsNear(home, Close));
    }
}

TEST_F(Tweening, AnEndlessYoyoMovesOneAxisOnRealTimeUntilKilled) {
    Node& arrow = Spawn("{}");
    Time::SetScale(0);
    // Time stands still, so only this unscaled tween advances, while the scale tween below must
    // leave the node at 1.
    Tweens::MoveLocalAxis(arrow, 1, 4, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever, Loop::Yoyo).SetUnscaled();
    Tweens::Scale(arrow, 5, 1);
    // Moving x after the start shows that the tween writes y alone. After 3.25 s it is a quarter
    // into its fourth leg, on the way back from 4 to 0, so y is 3.
    arrow.SetLocalPosition({7, 0, 0});
    Pass(3.25f);
    Tweens::Kill(arrow);
    Pass(0.5f);
    EXPECT_THAT(arrow.Position(), IsNear(Vec3(7, 3, 0), Close));
    EXPECT_EQ(arrow.LocalScale(), Vec3(1));
}

TEST_F(Tweening, ASequenceKeepsItsOrderHoweverLongTheFrame) {
    // One round lasts 0.04 s, so a frame of 0.1 s swallows both rounds while 1/240 s spreads them
    // out. The callbacks must see the same values either way.
    for (const float frame : {0.1f, 1 / 240.0f}) {
        Node& node = Spawn("{}");
        std::vector<float> seen;
        // The sum of x and scale tells the moments apart: 0 + 1 at the start of a round, 10 + 2
        // after the interval and 20 + 2 at its end. The second 1 shows that a new round begins
        // from the original values.
        const auto note = [&] { seen.push_back(node.Position().x + node.LocalScale().x); };
        Tweens::StartSequence(node)
            .AppendCallback(note)
            .Append(Tweens::Move(node, {10, 0, 0}, 0.02f))
            .Join(Tweens::Scale(node, 2, 0.01f))
            .AppendInterval(0.01f)
            .AppendCallback(note)
            .Append(Tweens::Move(node, {20, 0, 0}, 0.01f).OnComplete(note))
            .SetLoops(2)
            .OnComplete([&] { seen.push_back(-1); });
        RunFor(0.5f, frame);
        EXPECT_THAT(seen, ElementsAre(1, 12, 22, 1, 12, 22, -1)) << frame;
    }
}

TEST_F(Tweening, ATweenEndsSilentlyWithItsTargetOrItsSequenceAndAStaleHandleIsHarmless) {
    Node& doomed = Spawn("{}");
    Node& other = Spawn("{}");
    const auto never = [] { ADD_FAILURE(); };
    const Tween stale = Tweens::Move(doomed, Axis::Up, 1).OnComplete(never);
    // The inner tween moves another node but belongs to the sequence of the doomed one, so it has
    // to end with that sequence.
    Tweens::StartSequence(doomed).Append(Tweens::Move(other, Axis::Up, 1).OnComplete(never)).OnComplete(never);
    Tweens::StartSequence(other)
        .AppendCallback([&] { doomed.Destroy(); })
        .AppendCallback([&] { Tweens::Kill(other); })
        .AppendCallback(never);
    Pass(2);

    float value = 0;
    // Each tween lasts no time and must report its end value of 1 exactly once. Had the stale
    // handle killed one of these newer tweens, the sum would fall short of 10.
    for (int i = 0; i < 10; ++i)
        Tweens::Value(other, 0.0f, 1.0f, 0, [&](float step) { value += step; });
    stale.Kill();
    Step(2);
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(Tweens::IsTweening(other));
}

TEST_F(Tweening, TurningEveryFrameAllocatesNothing) {
    Node& node = Spawn("{}");
    const auto turn = [&] {
        for (float frame = 0; frame < 30; ++frame, Step())
            Tweens::Rotate(node, {0, frame * 40, 0}, 0.2f);
    };
    // The first run may allocate while storage grows, so only the second is counted.
    turn();
    EXPECT_EQ(AllocationsOf(turn), 0);
}

TEST_F(Tweening, ATweenerRestartsInEitherDirectionAndReportsEachEnd) {
    Node& node = Spawn(R"({"components": {"AlphaTweener": {"enabled": false, "to": 0, "delay": 0.5}}})");
    const Cover& cover = node.Add<Cover>();
    Tweener& tweener = *node.Get<Tweener>();
    tweener.SetFinishCall(&node, "Done");
    tweener.Finished.Subscribe([&] {
        // This relies on the named call coming before the event: Done has already counted the
        // first end when the check reads 1, and the second end restarts nothing.
        if (cover.finishes == 1)
            tweener.PlayForward();
    });

    tweener.PlayBackward();
    EXPECT_EQ(cover.alpha, 0);
    // Both runs wait 0.5 s and then take 1 s. Backward, 0.75 s gives an alpha of 0.25 and 1.5 s
    // gives 1. The restart waits again, so 0.75 s later alpha has come down to 0.75.
    for (const auto& [seconds, alpha] : {std::pair{0.75f, 0.25f}, {0.75f, 1}, {0.75f, 0.75f}, {3, 0}}) {
        Pass(seconds);
        EXPECT_NEAR(cover.alpha, alpha, Close);
    }
    EXPECT_EQ(cover.finishes, 2);
}

TEST_F(Tweening, ARelativeTweenerBobsAroundItsOwnPlace) {
    Node& coin = Spawn(R"({"position": [5, 1, 0],
        "components": {"PositionTweener": {"to": [0, 2, 0], "relative": true, "style": "PingPong"}}})");
    // The fourth leg is a quarter done on its way back, so the offset is 1.5 of 2, added to the
    // coin's own height of 1.
    Pass(3.25f);
    EXPECT_THAT(coin.Position(), IsNear(Vec3(5, 2.5f, 0), Close));
}

} // namespace
