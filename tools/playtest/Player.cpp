/*
 * Turns what a person would do into pointer and key events, and steps the game frame by frame on a
 * simulated clock. Waiting, tapping and looking all rest on Step, which is what moves time on;
 * Place and SetStick merely change the input, which the next frame then sees. Places on the screen
 * come from the UI inspection, so a tap goes to a point where the widget can be reached. The
 * window is opened when the first picture is wanted.
 */
#include "playtest/Player.h"

#include "engine/base/Failure.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/widgets/Joystick.h"

#include <ostream>

namespace Playtest {

using namespace Engine;

namespace {

/// Long enough for start-up, the patch step and a loading screen.
constexpr float SceneWait = 30;
/// A tap lasts a few frames, as a real one does.
constexpr float TapSeconds = 0.05f;

// The added slashes make whole names match: Shop/Buy fits Canvas/Shop/Buy, but op/Buy does not.
bool PathEndsWith(const Node& node, std::string_view path) {
    return ('/' + node.Path()).ends_with('/' + std::string(path));
}

std::string WhyUntappable(std::string_view path) {
    Node* node = Node::Find(path);
    if (!node)
        return "it is not there";
    const std::optional<Vec2> point = Inspection::ScreenPointOf(*node);
    const Node* reached = point ? Inspection::NodeAt(*point) : nullptr;
    return reached && reached != node ? "it is covered by " + reached->Path() : "it does not answer";
}

} // namespace

// The calendar reads m_Seconds through this object's address. The clock is declared before m_Game,
// so it is set when the game is built, and a Player must not be copied or moved.
Player::Player(RuntimeOptions options, int framesPerSecond)
    : m_FrameSeconds(1.0f / static_cast<float>(framesPerSecond)), m_Game(WithSimulatedCalendar(std::move(options))) {}

RuntimeOptions Player::WithSimulatedCalendar(RuntimeOptions options) {
    // The starting date is read once, from the calendar being replaced; afterwards just simulated
    // time moves it. After 90 frames at 60 a second it stands 1.5 seconds later.
    options.calendar = [this, start = options.calendar()] {
        return start + std::chrono::duration_cast<Time::Date::duration>(std::chrono::duration<double>(m_Seconds));
    };
    return options;
}

void Player::Step(const std::function<void()>& draw) {
    // The clock moves first, so that the calendar already shows the new time during the frame.
    m_Seconds += m_FrameSeconds;
    m_Game.Step(m_FrameSeconds, draw);
}

void Player::Wait(float seconds) {
    // Rounds to whole frames: a tap of 0.05 seconds takes 3 frames at 60 a second, and at 10 a
    // second half a frame is rounded up to 1. Zero or negative time plays none.
    for (long frames = std::lround(seconds / m_FrameSeconds); frames > 0; --frames)
        Step();
}

// The condition is tested before the first frame and again after the last one, so with 0 seconds
// it is tested once and no frame passes.
bool Player::WaitFor(const std::function<bool()>& condition, float seconds, const std::function<void()>& draw) {
    for (const double end = m_Seconds + seconds; !condition(); Step(draw))
        if (m_Seconds >= end)
            return false;
    return true;
}

void Player::WaitForScene(std::string_view name) {
    if (!WaitFor([name] { return Scenes::Current() == name && !Scenes::IsLoading(); }, SceneWait))
        throw Failure(fmt::format("the scene {} did not come; this is {}", name, Scenes::Current()));
}

void Player::Hold(std::string_view path, float seconds) {
    // A window that is still opening moves its buttons away from under the finger.
    std::optional<Vec2> point;
    // Compares the point with the one found a frame earlier, so the first look can never succeed.
    // A widget that vanishes in between starts the comparison anew.
    const auto standsStill = [&] {
        const std::optional<Vec2> before = std::exchange(point, FindTappable(path));
        return point && before && glm::distance(*point, *before) < 1;
    };
    // A widget that keeps moving until patience runs out is tapped where it was last seen; it
    // fails only if the last look found nothing.
    if (!WaitFor(standsStill, Patience) && !point)
        throw Failure(fmt::format("{} cannot be tapped in {}: {}", path, Scenes::Current(), WhyUntappable(path)));
    Place(Finger::Tapping, point);
    Wait(std::max(seconds, TapSeconds));
    Place(Finger::Tapping, std::nullopt);
    // One more frame lets the game handle the release before the caller goes on.
    Step();
}

bool Player::TryTap(std::string_view path) {
    const std::optional<Vec2> point = FindTappable(path);
    if (point)
        TapAt(*point);
    return point.has_value();
}

void Player::TapAt(Vec2 point) {
    Place(Finger::Tapping, point);
    Wait(TapSeconds);
    Place(Finger::Tapping, std::nullopt);
    Step();
}

void Player::TiltStick(Vec2 direction, float seconds) {
    // SetStick is tried anew each frame until a joystick is running, and that same call already
    // puts the finger down.
    if (!WaitFor([&] { return SetStick(direction); }, Patience))
        throw Failure("there is no joystick on the screen");
    Wait(seconds);
    SetStick({});
    Step();
}

void Player::PressKey(Key key) {
    Input::KeyDown(key);
    Wait(TapSeconds);
    Input::KeyUp(key);
    Step();
}

// Compares the finger's old and new state and sends at most one event: down, move or up. The same
// point again, or lifting a finger that is not down, sends nothing. The finger's number indexes
// m_Fingers and is also the pointer's number.
void Player::Place(Finger finger, std::optional<Vec2> point) {
    const int number = static_cast<int>(finger);
    const std::optional<Vec2> before = std::exchange(m_Fingers[number], point);
    if (point && !before)
        Input::PointerDown(number, *point);
    else if (point && point != before)
        Input::PointerMove(number, *point);
    else if (!point && before)
        Input::PointerUp(number, *before);
}

bool Player::SetStick(Vec2 direction) {
    const Joystick* stick = Joystick::Current();
    const bool usable = stick && stick->IsRunning();
    // A finger that landed on something else, or whose stick was hidden meanwhile, has to land again.
    const bool slipped = usable && m_Fingers[int(Finger::Stick)] && stick->Direction() == Vec2(0);
    // A slipped finger is lifted in this call and lands again in the next one, so a caller has to
    // keep calling. The result is still true, as it tells whether a joystick is there.
    if (!usable || slipped || direction == Vec2(0))
        Place(Finger::Stick, std::nullopt);
    else
        Place(Finger::Stick, stick->ScreenPointFor(direction));
    return usable;
}

void Player::LiftAll() {
    for (const Finger finger : {Finger::Tapping, Finger::Stick, Finger::Attack})
        Place(finger, std::nullopt);
}

// The hit may land on a node below the wanted one, such as a label inside a button, and that
// counts as reaching it.
std::optional<Vec2> Player::ReachOf(Node& node) {
    const std::optional<Vec2> point = node.IsActive() ? Inspection::ScreenPointOf(node) : std::nullopt;
    const Node* reached = point ? Inspection::NodeAt(*point) : nullptr;
    return reached && reached->IsBelow(node) ? point : std::nullopt;
}

// If several paths end alike, the first in the inspection's order is taken.
std::optional<Vec2> Player::FindTappable(std::string_view path) {
    for (const Inspection::Tappable& tappable : Inspection::Tappables())
        if (PathEndsWith(*tappable.node, path))
            return tappable.point;
    return std::nullopt;
}

bool Player::Sees(std::string_view text) {
    const auto holdsText = [text](const Inspection::VisibleText& shown) {
        return shown.text.find(text) != shown.text.npos;
    };
    return std::ranges::any_of(Inspection::VisibleTexts(), holdsText);
}

void Player::Expect(std::string_view text) {
    if (!WaitFor([text] { return Sees(text); }, Patience))
        throw Failure(fmt::format("\"{}\" is not on the screen in {}", text, Scenes::Current()));
}

void Player::List(std::ostream& out) {
    out << "scene " << Scenes::Current() << '\n';
    for (const Inspection::Tappable& tappable : Inspection::Tappables())
        out << fmt::format("tap   {}  at {:.0f},{:.0f}\n", tappable.node->Path(), tappable.point.x, tappable.point.y);
    for (const Inspection::VisibleText& shown : Inspection::VisibleTexts())
        out << fmt::format("text  \"{}\"  {}{}{}{}{}\n", shown.text, shown.node->Path(),
                           shown.overflows ? "  OVERFLOWS" : "", shown.offScreen ? "  OFF SCREEN" : "",
                           shown.raw ? "  UNTRANSLATED" : "", shown.IsTooSmall() ? "  TOO SMALL" : "");
}

void Player::Shot(const std::filesystem::path& file) {
    Engine::Window& window = Window();
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // The picture is taken inside the frame; the checks below run right after it, before another
    // frame can change the texts.
    Step([&] { window.Screenshot().SavePng(file); });
    for (const Inspection::VisibleText& shown : Inspection::VisibleTexts())
        if (shown.overflows || shown.raw)
            Log::Error("{}: the text \"{}\" of {} {}", file.string(), shown.text, shown.node->Path(),
                       shown.raw ? "is not translated" : "does not fit");
    for (const Inspection::VisibleText& shown : Inspection::VisibleTexts())
        if (shown.IsTooSmall())
            Log::Error("{}: the text \"{}\" of {} is too small to read: its letters are {:.1f} pixels high",
                       file.string(), shown.text, shown.node->Path(), shown.pixels);
    for (const Inspection::Crowding& crowding : Inspection::CrowdedTappables())
        Log::Error("{}: {}", file.string(), crowding.Describe());
}

// Relies on the frame calling the draw function, which fills the picture.
Engine::Bitmap Player::Picture() {
    std::optional<Engine::Bitmap> picture;
    Step([&] { picture = Window().Screenshot(); });
    return std::move(*picture);
}

Engine::Window& Player::Window() {
    if (!m_Window)
        m_Window.emplace(WindowOptions{.title = "Quoril playtest", .size = Screen::Size(), .offscreen = true});
    return *m_Window;
}

} // namespace Playtest
