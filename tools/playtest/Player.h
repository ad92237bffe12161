/// Someone at the game's screen, on a simulated clock: all that a script or a bot does goes through these hands and
/// eyes.
#pragma once

#include "app/Game.h"
#include "engine/input/Key.h"
#include "engine/platform/Window.h"
#include "engine/scene/Node.h"

#include <iosfwd>
#include <optional>

namespace Playtest {

using Engine::Node;
using Engine::Vec2;

/// The fingers, so that the stick and the attack button can be held while a third one taps.
enum class Finger { Tapping, Stick, Attack };

/// Whatever cannot be done throws an Engine::Failure that says why.
class Player {
public:
    /// How long a player looks for a button or a text before giving up.
    static constexpr float Patience = 6;

    explicit Player(Engine::RuntimeOptions options, int framesPerSecond = 60);

    // Time

    void Step(const std::function<void()>& draw = {});
    void Wait(float seconds);
    /// False if the condition still does not hold after `seconds`.
    bool WaitFor(const std::function<bool()>& condition, float seconds, const std::function<void()>& draw = {});
    void WaitForScene(std::string_view name);
    double Seconds() const { return m_Seconds; }

    // Hands

    /// Taps what the path names, as soon as it is there and uncovered. A path may leave out its beginning.
    void Tap(std::string_view path) { Hold(path, 0); }
    void Hold(std::string_view path, float seconds);
    /// Taps it if that can be done right now.
    bool TryTap(std::string_view path);
    void TapAt(Vec2 point);
    void TiltStick(Vec2 direction, float seconds);
    void PressKey(Engine::Key key);

    /// Puts a finger down at the point, or moves it there; without a point lifts it. No frame passes.
    void Place(Finger finger, std::optional<Vec2> point);
    /// Tilts the stick, or lets it go for a zero direction; false when there is no stick. No frame passes.
    bool SetStick(Vec2 direction);
    void LiftAll();

    // Eyes

    /// The point at which a tap reaches the node; none while it is hidden or covered.
    static std::optional<Vec2> ReachOf(Node& node);
    static bool CanTap(std::string_view path) { return FindTappable(path).has_value(); }
    static bool Sees(std::string_view text);
    void Expect(std::string_view text);
    /// Prints what can be tapped and the texts on screen.
    static void List(std::ostream& out);
    /// Also logs an error for each text in the picture that is untranslated or does not fit, and for each pair of
    /// tappable widgets that overlap, or tappable widget that the window's edge cuts.
    void Shot(const std::filesystem::path& file);
    /// Plays a frame and returns what it drew.
    Engine::Bitmap Picture();
    /// Opened at the first need, since most runs want no picture.
    Engine::Window& Window();

private:
    static std::optional<Vec2> FindTappable(std::string_view path);
    Engine::RuntimeOptions WithSimulatedCalendar(Engine::RuntimeOptions options);

    double m_Seconds = 0;
    float m_FrameSeconds;
    Quoril::Game m_Game;
    std::optional<Engine::Window> m_Window;
    std::array<std::optional<Vec2>, 3> m_Fingers;
};

} // namespace Playtest
