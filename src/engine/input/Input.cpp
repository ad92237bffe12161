/*
 * Collects input reports in a queue and turns them into the state of one frame. The reporting
 * functions only append; BeginFrame clears what belonged to the last frame, then applies reports
 * in order until one has to wait. That one and those behind it stay queued, so no report overtakes
 * another.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace Engine {

void Input::PointerDown(int finger, Vec2 position) {
    Self().m_Queue.push_back({Report::Kind::PointerDown, finger, position});
}

void Input::PointerMove(int finger, Vec2 position) {
    Self().m_Queue.push_back({Report::Kind::PointerMove, finger, position});
}

void Input::PointerUp(int finger, Vec2 position) {
    Self().m_Queue.push_back({Report::Kind::PointerUp, finger, position});
}

void Input::KeyDown(Key key) { Self().m_Queue.push_back({Report::Kind::KeyDown, static_cast<int>(key)}); }
void Input::KeyUp(Key key) { Self().m_Queue.push_back({Report::Kind::KeyUp, static_cast<int>(key)}); }
void Input::TurnWheel(float steps) { Self().m_Queue.push_back({Report::Kind::Wheel, 0, {0, steps}}); }
void Input::ReleaseAll() { Self().m_Queue.push_back({Report::Kind::ReleaseAll}); }

bool Input::WasPointerPressed() {
    return std::ranges::any_of(Touches(), [](const Touch& touch) { return touch.phase == Touch::Phase::Began; });
}

Vec2 Input::Axes() {
    const auto either = [](Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1.0f : 0.0f; };
    return {either(Key::D, Key::Right) - either(Key::A, Key::Left),
            either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

void Input::BeginFrame() {
    // Ended touches go before the queue is applied, because the same finger may come down again in
    // it.
    std::erase_if(m_Touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : m_Touches) {
        touch.phase = Touch::Phase::Stationary;
        touch.delta = Vec2(0);
    }
    m_Changed.reset();
    m_Wheel = 0;

    auto next = m_Queue.begin();
    while (next != m_Queue.end() && Apply(*next))
        ++next;
    m_Queue.erase(m_Queue.begin(), next);
}

bool Input::Apply(const Report& report) {
    switch (report.kind) {
    case Report::Kind::KeyDown:
    case Report::Kind::KeyUp:
        return ApplyKey(static_cast<std::size_t>(report.source), report.kind == Report::Kind::KeyDown);
    case Report::Kind::Wheel: m_Wheel += report.value.y; return true;
    case Report::Kind::ReleaseAll:
        // Must come before the reset, while the held keys are still known: clearing their change
        // marks keeps WasReleased false for them.
        m_Changed &= ~m_Held;
        m_Held.reset();
        for (Touch& touch : m_Touches)
            if (!touch.IsOver())
                touch.phase = Touch::Phase::Cancelled;
        return true;
    default: return ApplyPointer(report);
    }
}

bool Input::ApplyPointer(const Report& report) {
    const bool down = report.kind == Report::Kind::PointerDown;
    const auto touch = std::ranges::find(m_Touches, report.source, &Touch::finger);
    // A move without a touch, such as the mouse with no button held, only updates the pointer
    // position.
    if (touch == m_Touches.end()) {
        if (down)
            m_Touches.push_back({report.source, Touch::Phase::Began, report.value});
    } else if (touch->phase == Touch::Phase::Began || (touch->IsOver() && down)) {
        // A new touch has to show Began for a whole frame, and an ended one has to be removed
        // before its finger can start another.
        return false;
    } else if (!touch->IsOver()) {
        // Moves within a frame add up: x going from 10 to 13 to 18 gives a delta of 8.
        touch->delta += report.value - touch->position;
        touch->position = report.value;
        if (report.kind == Report::Kind::PointerUp)
            touch->phase = Touch::Phase::Ended;
        else if (touch->delta != Vec2(0))
            touch->phase = Touch::Phase::Moved;
    }
    m_PointerPosition = report.value;
    return true;
}

bool Input::ApplyKey(std::size_t key, bool held) {
    if (key == static_cast<std::size_t>(Key::None) || key >= m_Held.size() || m_Held[key] == held)
        return true;
    // A second change of the same key waits, so down, up, down takes three frames.
    if (m_Changed[key])
        return false;
    m_Held[key] = held;
    m_Changed[key] = true;
    return true;
}

} // namespace Engine
