/*
 * Reads a script line by line and turns each line into calls on the player. The first word picks a
 * handler from a table, and the handler takes its arguments from the remaining words in order. Bad
 * words and failed actions both surface as a Failure, to which the file name, the line number and
 * the line are added before it ends the script.
 */
#include "playtest/Script.h"

#include "engine/base/Failure.h"
#include "engine/base/Text.h"
#include "playtest/Staging.h"
#include "playtest/bot/Bot.h"

#include <charconv>
#include <iostream>

namespace Playtest {

using Engine::Failure;

namespace {

/// What follows a line's first word.
class Words {
public:
    // Holds a view and not a copy, so the line must outlive it. The text is kept trimmed, which is
    // why an empty view means that no word is left.
    explicit Words(std::string_view text) : m_Text(Engine::Trimmed(text)) {}

    bool IsEmpty() const { return m_Text.empty(); }

    std::string_view Word() {
        // TakeUntil shortens m_Text through the reference that Expected returns; the trim after it
        // drops further blanks.
        const std::string_view word = Engine::TakeUntil(Expected(), ' ');
        m_Text = Engine::Trimmed(m_Text);
        return word;
    }

    /// All that is left: paths and texts may hold blanks.
    std::string_view Rest() { return std::exchange(Expected(), {}); }

    template <class T>
    T Number() {
        return Parse<T>(Word());
    }

    // Takes the number from the end: "Shop/Big Button 1.5" gives 1.5 and leaves "Shop/Big Button".
    // With a single word rfind finds nothing, and npos + 1 wraps to 0, the start of the text.
    float LastNumber() {
        const std::size_t start = Expected().rfind(' ') + 1;
        const float number = Parse<float>(m_Text.substr(start));
        m_Text = Engine::Trimmed(m_Text.substr(0, start));
        return number;
    }

private:
    std::string_view& Expected() {
        if (IsEmpty())
            throw Failure("the line ends too early");
        return m_Text;
    }

    template <class T>
    static T Parse(std::string_view word) {
        T number{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word must be a number, so 12x is refused, and 1.5 where an integer is wanted.
        // from_chars accepts inf and nan, hence the test for a finite value.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(static_cast<double>(number)))
            throw Failure(fmt::format("expected a number, found \"{}\"", word));
        return number;
    }

    std::string_view m_Text;
};

void Hold(Player& player, Words& words) {
    // The number goes first, since Rest would take it as part of the path.
    const float seconds = words.LastNumber();
    player.Hold(words.Rest(), seconds);
}

void Stick(Player& player, Words& words) {
    // The braces guarantee that x is read before y; parentheses would leave the order open.
    const Vec2 direction{words.Number<float>(), words.Number<float>()};
    player.TiltStick(direction, words.Number<float>());
}

void PressKey(Player& player, Words& words) {
    const std::optional<Engine::Key> key = Engine::KeyFromName(words.Word());
    if (!key)
        throw Failure("there is no such key");
    player.PressKey(*key);
}

void Battle(Player& player, Words& words) {
    const Quoril::JobType job = ParseJob(words.Word());
    const int stageId = words.Number<int>();
    // Without a third word there is no level, and StartBattle then leaves the hero's record as it
    // is.
    StartBattle(player, job, stageId, words.IsEmpty() ? std::nullopt : std::optional(words.Number<int>()));
}

void Fight(Player& player, Words& words) {
    using enum Bot::Landmark;
    static const std::map<std::string_view, Bot::Landmark> Landmarks{
        {"", None}, {"monster", Monster}, {"boss", Boss}, {"finisher", Finisher}, {"shot", Shot}};
    const float seconds = words.Number<float>();
    // A line without a landmark looks up the empty name, which stands for None.
    const auto landmark = Landmarks.find(words.IsEmpty() ? "" : words.Word());
    if (landmark == Landmarks.end())
        throw Failure("a fight stops at monster, boss, finisher or shot");
    // A monster may be named by the text key of its kind's name, and a shot must be named by its element.
    Bot::Goal goal{landmark->second, {}, {}};
    if (goal.landmark == Monster && !words.IsEmpty())
        goal.monster = words.Word();
    // The element is required: without it Word throws that the line ends too early.
    if (goal.landmark == Shot)
        goal.look = fmt::format("Look_{}", words.Word());
    // Without a named monster or shot the outcome is not looked at, so a fight that ends early
    // does not fail the line.
    const Bot::Outcome outcome = Bot(player).Fight(seconds, goal);
    // A named monster or shot is wanted in the picture that follows; any other would mislead.
    if (!goal.monster.empty() && (outcome != Bot::Outcome::Fighting || !Bot::IsReached(goal)))
        throw Failure(fmt::format("no {} came near enough to be seen", goal.monster));
    if (!goal.look.empty() && (outcome != Bot::Outcome::Fighting || !Bot::IsReached(goal)))
        throw Failure(fmt::format("no shot with the look {} flew in sight", goal.look));
}

// A handler has to take all the words that belong to it, because PlayLine refuses a line with
// words left over.
const std::map<std::string_view, void (*)(Player&, Words&)> Actions{
    {"wait", [](Player& player, Words& words) { player.Wait(words.Number<float>()); }},
    {"until", [](Player& player, Words& words) { player.WaitForScene(words.Rest()); }},
    {"tap", [](Player& player, Words& words) { player.Tap(words.Rest()); }},
    {"hold", Hold},
    {"stick", Stick},
    {"key", PressKey},
    {"battle", Battle},
    {"fight", Fight},
    {"expect", [](Player& player, Words& words) { player.Expect(words.Rest()); }},
    {"shot", [](Player& player, Words& words) { player.Shot(words.Rest()); }},
    {"list", [](Player&, Words&) { Player::List(std::cout); }},
};

void PlayLine(Player& player, Words words) {
    const auto action = Actions.find(words.Word());
    if (action == Actions.end())
        throw Failure("there is no such action");
    action->second(player, words);
    // Checked after the action has been played: "wait 1 2" waits a second and then fails.
    if (!words.IsEmpty())
        throw Failure("the line has more words than its action takes");
}

} // namespace

void PlayScript(Player& player, std::istream& script, std::string_view name) {
    std::string text;
    // Blank lines and comments are counted too, so the number matches the one an editor shows.
    for (int number = 1; std::getline(script, text); ++number) {
        const std::string_view line = Engine::Trimmed(text);
        if (line.empty() || line.starts_with('#'))
            continue;
        try {
            PlayLine(player, Words(line));
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}:{}: {}: {}", name, number, line, failure.what()));
        }
    }
}

} // namespace Playtest
