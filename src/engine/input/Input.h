/// Fingers, keys and the wheel as they stand in this frame. Events are handed in at any time, by the window or by a
/// script, and take effect at the start of a frame. Every press lasts at least one frame, however short it was.
#pragma once

#include "engine/base/Service.h"
#include "engine/input/Key.h"
#include "engine/math/Math.h"

#include <bitset>
#include <span>
#include <vector>

namespace Engine {

/// A finger on the screen, or the mouse while its button is held. Points are in pixels from the bottom left.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    bool IsOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }

    int finger = 0;
    Phase phase = Phase::Began;
    Vec2 position;
    /// How far it moved in this frame.
    Vec2 delta;
};

class Input : public Service<Input> {
public:
    /// The finger that the mouse stands for.
    static constexpr int Mouse = -1;

    // Handing events in

    static void PointerDown(int finger, Vec2 position);
    static void PointerMove(int finger, Vec2 position);
    static void PointerUp(int finger, Vec2 position);
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void TurnWheel(float steps);
    /// Cancels every touch and lets go of every key, as when the window loses the focus.
    static void ReleaseAll();
    static void SetKeyboardPresent(bool present) { Self().m_KeyboardPresent = present; }

    // This frame's state

    /// Oldest first; a touch is still listed in the frame in which it ends.
    static std::span<const Touch> Touches() { return Self().m_Touches; }
    /// Any finger, or the mouse, went down in this frame.
    static bool WasPointerPressed();
    /// Where a finger or the mouse was last seen.
    static Vec2 PointerPosition() { return Self().m_PointerPosition; }
    /// The wheel's steps in this frame; positive away from the player.
    static float Wheel() { return Self().m_Wheel; }

    static bool IsHeld(Key key) { return Self().m_Held[static_cast<std::size_t>(key)]; }
    static bool WasPressed(Key key) { return IsHeld(key) && Self().m_Changed[static_cast<std::size_t>(key)]; }
    /// The player let go of the key in this frame. A key dropped by ReleaseAll does not count.
    static bool WasReleased(Key key) { return !IsHeld(key) && Self().m_Changed[static_cast<std::size_t>(key)]; }
    /// The horizontal and the vertical axis, each -1, 0 or 1, from WASD and the arrows.
    static Vec2 Axes();
    /// False while the player uses a touch screen.
    static bool IsKeyboardPresent() { return Self().m_KeyboardPresent; }

    void BeginFrame();

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    struct Report {
        enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Wheel, ReleaseAll };

        Kind kind;
        /// The finger or the key.
        int source = 0;
        Vec2 value;
    };

    /// Each is false when the report has to wait for the next frame.
    bool Apply(const Report& report);
    bool ApplyPointer(const Report& report);
    bool ApplyKey(std::size_t key, bool held);

    std::vector<Report> m_Queue;
    std::vector<Touch> m_Touches;
    Keys m_Held, m_Changed;
    Vec2 m_PointerPosition;
    float m_Wheel = 0;
    bool m_KeyboardPresent = true;
};

} // namespace Engine
