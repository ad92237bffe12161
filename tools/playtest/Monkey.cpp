/*
 * Plays at random until a given number of frames has passed, and reports the frames and the scenes
 * that were loaded. Each turn makes one seeded choice between fighting through the bot, tapping a
 * widget, tapping anywhere, pressing a key, dragging a finger and tilting the stick, and then
 * waits a little. Fingers may stay down from one turn to the next, so inputs overlap. A long
 * stretch without anything to tap ends the run with a logged error, and the report is still
 * filled.
 */
#include "playtest/Monkey.h"

#include "engine/base/Failure.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Inspection.h"
#include "playtest/bot/Bot.h"

#include <set>

namespace Playtest {

using namespace Engine;

namespace {

/// Longer than any cut scene, advertisement or loading screen.
constexpr double LongestWithoutWayOn = 30;

class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : m_Player(player), m_Bot(player), m_Random(seed) {}

    void Act() {
        const std::vector<Inspection::Tappable> tappables = Inspection::Tappables();
        if (!tappables.empty())
            m_LastWayOn = m_Player.Seconds();
        if (m_Player.Seconds() - m_LastWayOn > LongestWithoutWayOn)
            throw Failure(fmt::format("there is nothing to tap in {}", Scenes::Current()));

        const bool inFight = Bot::CurrentOutcome() == Bot::Outcome::Fighting && Time::Scale() > 0;
        // In a running fight, rolls below 50 go to the bot; otherwise they join the taps on
        // widgets. With nothing to tap, a roll of 30 falls through to a tap at any point.
        const int roll = m_Random.Range(0, 100);
        if (inFight && roll < 50)
            m_Bot.Fight(m_Random.Range(1.0f, 12.0f));
        else if (roll < 75 && !tappables.empty())
            m_Player.TapAt(LeastTapped(tappables).point);
        else if (roll < 82)
            m_Player.TapAt(AnyPoint());
        else if (roll < 88)
            PressAnyKey();
        else if (roll < 94)
            PlaceAnyFinger();
        else
            m_Player.SetStick(m_Random.InsideUnitCircle());
        // Mostly a moment, so that taps fall into animations; now and then long enough for them to end.
        m_Player.Wait(m_Random.Value() < 0.25f ? m_Random.Range(0.3f, 2.0f) : m_Random.Range(0.02f, 0.1f));
        if (m_Random.Value() < 0.5f)
            m_Player.LiftAll();
    }

private:
    Vec2 AnyPoint() { return Vec2{m_Random.Value(), m_Random.Value()} * Screen::Size(); }

    /// The less worn of two, which draws the monkey to places it has not been.
    const Inspection::Tappable& LeastTapped(const std::vector<Inspection::Tappable>& tappables) {
        // The list must not be empty, which Act checks before it calls. Both draws may pick the
        // same widget.
        const auto& first = tappables[m_Random.Bits() % tappables.size()];
        const auto& second = tappables[m_Random.Bits() % tappables.size()];
        // A path not seen before counts as 0, and a tie goes to the first draw.
        const auto& chosen = m_Taps[first.node->Path()] <= m_Taps[second.node->Path()] ? first : second;
        ++m_Taps[chosen.node->Path()];
        return chosen;
    }

    void PressAnyKey() {
        Input::TurnWheel(static_cast<float>(m_Random.Range(-1, 2)));
        m_Player.PressKey(static_cast<Key>(m_Random.Range(1, static_cast<int>(Key::Count))));
    }

    void PlaceAnyFinger() {
        const auto finger = static_cast<Finger>(m_Random.Range(0, 3));
        // The first Place puts the finger down unless it is down already, the later ones drag it,
        // one frame each. It is not lifted here.
        for (int moves = m_Random.Range(1, 4); moves > 0; --moves) {
            m_Player.Place(finger, AnyPoint());
            m_Player.Step();
        }
    }

    Player& m_Player;
    Bot m_Bot;
    RandomStream m_Random;
    std::map<std::string, int> m_Taps;
    // In simulated seconds. It starts at 0, so the wait during start-up counts as well.
    double m_LastWayOn = 0;
};

} // namespace

void RunMonkey(Player& player, std::uint64_t frames, std::uint64_t seed, Report& report) {
    const Object listener;
    std::set<std::string> scenes;
    Scenes::Loaded().Subscribe(&listener, [&scenes](std::string_view name) { scenes.emplace(name); });
    Attempt([&] {
        // The limit is looked at between turns, so the last turn may run past it; the report gives
        // the frame really reached.
        for (Monkey monkey(player, seed); Time::Frame() < frames;)
            monkey.Act();
    });
    report.Set("frames", static_cast<long long>(Time::Frame()));
    report.Set("scenes", std::vector(scenes.begin(), scenes.end()));
}

} // namespace Playtest
