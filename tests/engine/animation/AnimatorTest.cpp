/*
 * Drives an Animator through a small fighter's controller and checks its states, events, fades and
 * pooling. Tests set values or triggers, advance the time with Step or StateAfter, and then read
 * the state's name, the node's position or the numbers that the EventLog heard. A trigger can
 * switch the state at once, while a set value takes effect as time advances. Many expectations are
 * sums of frame times, so changing a clip's length, fade or event time in the shared controller
 * shifts them.
 */
#include "engine/animation/Animator.h"

#include "EventLog.h"
#include "playtest/allocations/Allocations.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// States are entered through a value of State or through a trigger with the state's name. A clip
// that does not loop leads to the outer "then", Idle, when it ends; Death overrides this with null
// and is locked, so it stays. Attack gives no length and ends with its last event, at 0.5 seconds.
// Run answers to both 2 and -1.
constexpr std::string_view Fighter = R"({"components": {"Animator": {"controller": {
    "then": "Idle",
    "states": {
        "Idle": {"on": {"State": 0}, "clip": {"length": 1, "loop": true}},
        "Run": {"on": {"State": [2, -1]}, "clip": {"length": 1, "loop": true, "tracks": {".": {"position": [4, 0, 0]}}}, "fade": 0.5},
        "Attack": {"clip": {"events": [{"time": 0, "call": "Note"}, {"time": 0.21, "call": "Note", "argument": 1},
                                       {"time": 0.22, "call": "Note", "argument": 2}, {"time": 0.5, "call": "Note", "argument": 3}]}},
        "Spin": {"clip": {"length": 0.03, "loop": true,
                          "events": [{"time": 0, "call": "Note", "argument": 7}, {"time": 0.03, "call": "Note", "argument": 8}]}},
        "Swim": {"clip": {"length": 1, "loop": true}},
        "Death": {"clip": {"length": 0.2}, "then": null, "locked": true}},
    "transitions": [
        {"from": "Run", "trigger": "Trip", "to": "Death"},
        {"when": {"Depth": {"above": 1.5}}, "to": "Swim"},
        {"from": "Swim", "exit": 0.5, "when": {"Depth": 0}, "to": "Idle"}]}}}})";

class Animating : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeFighter();
    }

    // Tests call this again for a fresh fighter; the three pointers then refer to the new one. The
    // EventLog receives the clips' Note calls.
    void MakeFighter() {
        node = &Spawn(Fighter);
        animator = node->Get<Animator>();
        log = &node->Add<EventLog>();
    }

    // Time adds up over calls: 0.4 and then 0.2 seconds look at the state 0.6 seconds after the
    // start.
    std::string_view StateAfter(float seconds) {
        RunFor(seconds);
        return animator->StateName();
    }

    Node* node = nullptr;
    Animator* animator = nullptr;
    EventLog* log = nullptr;
};

TEST_F(Animating, EventsFireOncePerPassAt10AndAt240FramesASecond) {
    // At 10 frames a second the events at 0.21 and 0.22 fall into one frame and must still both
    // fire, in order.
    for (const int rate : {10, 240}) {
        MakeFighter();
        animator->SetTrigger("Attack");
        Step(rate, 1.0f / static_cast<float>(rate));
        EXPECT_THAT(log->heard, ElementsAre(0, 1, 2, 3)) << rate;
        EXPECT_EQ(animator->StateName(), "Idle");
        // One second has passed: Attack took 0.5 of it, which leaves Idle halfway through its clip
        // of one second.
        EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-3f) << rate;

        log->heard.clear();
        animator->SetTrigger("Spin");
        Step(rate / 10, 1.0f / static_cast<float>(rate));
        // In 0.1 seconds the clip of 0.03 completes three passes, each giving 7 and 8, and starts
        // a fourth at 0.09, which adds the last 7. The event at the very end fires before the next
        // pass begins.
        EXPECT_THAT(log->heard, ElementsAre(7, 8, 7, 8, 7, 8, 7)) << rate;
    }
}

TEST_F(Animating, AHandlerThatLeavesTheClipSilencesTheRestOfItInTheSameFrame) {
    // Each way is taken inside the handler of event 1, at 0.21 seconds. With steps of 0.1, event 2
    // at 0.22 is due in the same frame and must stay silent.
    const std::function<void()> ways[] = {
        [this] { animator->SetInt("State", 0); },
        [this] { animator->SetTrigger("Death"); },
        [this] { animator->Stop(); },
        [this] { animator->SetSpeed(0); },
        [this] { animator->SetController({}); },
        [this] { node->SetActive(false); },
        [this] { node->Destroy(); },
    };
    for (const auto& leave : ways) {
        MakeFighter();
        std::vector<int> heard;
        log->react = [&](int number) {
            heard.push_back(number);
            if (number == 1)
                leave();
        };
        animator->SetTrigger("Attack");
        Step(10, 0.1f);
        EXPECT_THAT(heard, ElementsAre(0, 1)) << &leave - ways;
    }
}

TEST_F(Animating, SettingAValueLeadsToItsStateButAValueThatStaysDoesNot) {
    for (int frame = 0; frame < 30; ++frame, Step()) {
        // The passing 0 is overwritten before the frame advances, so it must not lead to Idle.
        // Going from 2 to -1 stays within Run and must not restart it: after 30 frames the clip is
        // at 0.5.
        animator->SetInt("State", 0);
        animator->SetInt("State", frame == 0 ? 2 : -1);
    }
    EXPECT_EQ(animator->StateName(), "Run");
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-3f);

    animator->SetTrigger("Attack");
    EXPECT_EQ(StateAfter(0.3f), "Attack");
    // State is still -1, but nobody has set it again, so the end of Attack leads to Idle and not
    // back to Run.
    EXPECT_EQ(StateAfter(0.3f), "Idle");

    animator->SetInt("State", 0);
    animator->SetTrigger("Attack");
    EXPECT_EQ(StateAfter(0.1f), "Attack");
    // State is 0 already. The act of setting counts, not a change of value, so this cuts Attack
    // short.
    animator->SetInt("State", 0);
    EXPECT_EQ(StateAfter(Frame), "Idle");
}

TEST_F(Animating, AValueSetWithATriggerOrInALockedStateWaitsForTheClipsEnd) {
    animator->SetTrigger("Attack");
    // The trigger wins, and the value waits: at 0.4 seconds Attack still runs, at 0.6 it has ended
    // and Run follows in place of Idle.
    animator->SetInt("State", 2);
    EXPECT_EQ(StateAfter(0.4f), "Attack");
    EXPECT_EQ(StateAfter(0.2f), "Run");

    animator->SetTrigger("Death");
    Step();
    animator->SetInt("State", 0);
    EXPECT_EQ(StateAfter(1), "Death");
}

TEST_F(Animating, UnusedTriggersAndUnknownNamesLeaveNoTrace) {
    // Trip leads on only from Run. If it were kept while Idle plays, the later change to Run would
    // lead straight to Death.
    animator->SetTrigger("Trip");
    animator->SetTrigger("Fly");
    animator->SetFloat("Wings", 2);
    EXPECT_FALSE(animator->Play("Fly"));
    animator->SetInt("State", 2);
    EXPECT_EQ(StateAfter(0.2f), "Run");
    animator->SetTrigger("Trip");
    EXPECT_EQ(animator->StateName(), "Death");
}

TEST_F(Animating, ConditionsAndExitTimesSteerWrittenTransitions) {
    animator->SetFloat("Depth", 2);
    EXPECT_EQ(StateAfter(0.75f), "Swim");
    // Swim is at 0.75, past its exit at 0.5, so it has to wait for the next pass. After 1.45
    // seconds it still swims; at 1.5 the exit comes round again.
    animator->SetFloat("Depth", 0);
    EXPECT_EQ(StateAfter(0.7f), "Swim");
    EXPECT_EQ(StateAfter(0.1f), "Idle");
}

TEST_F(Animating, AnInterruptedCrossFadeGoesOnWithoutAJump) {
    animator->SetInt("State", 2);
    Step(15);
    // 15 frames are 0.25 seconds, half of Run's fade, so the node is halfway to 4. The trigger
    // must leave it there and fade on from that point.
    EXPECT_NEAR(node->Position().x, 2, 1e-3f);
    animator->SetTrigger("Attack");
    EXPECT_NEAR(node->Position().x, 2, 1e-3f);
    Step(15);
    EXPECT_EQ(node->Position().x, 0);
}

TEST_F(Animating, APooledAnimatorStartsAfreshUnlessToldOtherwiseInTheSameFrame) {
    animator->SetTrigger("Death");
    animator->SetFloat("Depth", 2);
    node->SetActive(false);
    // A frame passes between this trigger and the reactivation, so it is forgotten along with
    // Death and Depth. Otherwise Attack would log its event 0, or Depth would lead to Swim.
    animator->SetTrigger("Attack");
    Step();
    node->SetActive(true);
    EXPECT_EQ(StateAfter(0.1f), "Idle");
    EXPECT_THAT(log->heard, IsEmpty());

    node->SetActive(false);
    // Here no frame passes before the node is active again, so the chosen state survives.
    animator->Play("Attack");
    node->SetActive(true);
    EXPECT_EQ(StateAfter(0.1f), "Attack");
}

TEST_F(Animating, OnlyAnUnscaledAnimatorRunsDuringAPause) {
    Time::SetScale(0);
    animator->SetTrigger("Attack");
    EXPECT_EQ(StateAfter(1), "Attack");
    animator->SetUnscaled(true);
    EXPECT_EQ(StateAfter(1), "Idle");
}

TEST_F(Animating, AFightAllocatesNothing) {
    const auto fight = [this] {
        log->heard.clear();
        for (int frame = 0; frame < 120; ++frame, Step())
            frame % 7 == 0 ? animator->SetTrigger("Attack") : animator->SetInt("State", frame % 3);
    };
    // The first fight lets buffers such as the log's vector grow; clear keeps their capacity, so
    // the counted second fight can do without allocations.
    fight();
    EXPECT_EQ(AllocationsOf(fight), 0);
}

TEST_F(Animating, MistakesInAControllerAreNamed) {
    for (const auto& [controller, message] : {
             std::pair{R"({"states": {}})", "needs a state"},
             {R"({"states": {"A": {"then": "B"}}})", "no state \"B\""},
             {R"({"states": {"A": {}}, "transitions": [{"to": "A"}]})", "a transition needs"},
             {R"({"states": {"A": {"clip": "Clips/Nowhere"}}})", "Clips/Nowhere.clip.json"},
             {R"({"states": {"A": {"clip": {"tracks": {"Lid": {"scale": 2}}}}}})", "\"Lid\", which is not there"},
         }) {
        // Doubled braces are fmt's way of writing a single one. The controller is checked while
        // the node spawns, so no step is needed for the failure.
        const std::string json = fmt::format(R"({{"components": {{"Animator": {{"controller": {}}}}}}})", controller);
        EXPECT_THAT(FailureOf([&] { Spawn(json); }), HasSubstr(message));
    }
}

} // namespace
