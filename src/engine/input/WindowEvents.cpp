/*
 * Drains SDL's event queue: pointer, key and wheel events become Input reports, while window
 * events resize the Screen or pause and quit the Application. Positions are converted to pixels
 * from the bottom left as they arrive, with the screen size of that moment. Input reports wait for
 * BeginFrame; the calls to Screen and Application are made at once.
 */
#include "engine/input/WindowEvents.h"

#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"

#include <SDL.h>

#include <limits>

namespace Engine {
namespace {

/// Runs of scan codes that are in the same order as our keys.
constexpr struct {
    SDL_Scancode first, last;
    Key key;
} KeyRuns[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_SPACE, Key::A},
    {SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, Key::Right},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_0, Key::Digit1},
    {SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_AC_BACK, SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, SDL_SCANCODE_LCTRL, Key::Control},
    {SDL_SCANCODE_RCTRL, SDL_SCANCODE_RCTRL, Key::Control},
};
// KeyOf maps a run by offset, so a key inserted or removed between A and Space would shift those
// after it.
static_assert(SDL_SCANCODE_SPACE - SDL_SCANCODE_A == static_cast<int>(Key::Space) - static_cast<int>(Key::A));

Key KeyOf(SDL_Scancode code) {
    // SDL_SCANCODE_KP_3 lies 2 past the start of its run and becomes Digit1 + 2, which is Digit3.
    // A code outside the runs gives None, which Input ignores.
    for (const auto& run : KeyRuns)
        if (code >= run.first && code <= run.last)
            return static_cast<Key>(static_cast<int>(run.key) + (code - run.first));
    return Key::None;
}

/// From fractions of the window, measured from its top left.
Vec2 ScreenPoint(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Screen::Size(); }

/// On a dense display the window's units are not pixels.
Vec2 MousePoint(Uint32 windowId, int x, int y) {
    // With an 800x600 window on a 1600x1200 screen, the mouse at (200, 150) is at the fraction
    // (0.25, 0.25) and the pixel (400, 900). The screen size stands in when the window is not
    // found, and the lower bound of 1 prevents a division by zero.
    glm::ivec2 size = Screen::Size();
    if (SDL_Window* window = SDL_GetWindowFromID(windowId))
        SDL_GetWindowSize(window, &size.x, &size.y);
    return ScreenPoint(Vec2(x, y) / Vec2(glm::max(size, 1)));
}

void HandleMouseButton(const SDL_MouseButtonEvent& event) {
    // SDL can imitate a mouse for touches; these also arrive as finger events and would count
    // twice.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT)
        return;
    const auto report = event.state == SDL_PRESSED ? Input::PointerDown : Input::PointerUp;
    report(Input::Mouse, MousePoint(event.windowID, event.x, event.y));
}

void HandleFinger(const SDL_TouchFingerEvent& event, void (*report)(int, Vec2)) {
    // A touchpad reports fingers too, but they only move the mouse.
    if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return;
    Input::SetKeyboardPresent(false);
    // The mask keeps the low 31 bits, so the number fits an int and cannot be negative, as
    // Input::Mouse is.
    report(static_cast<int>(event.fingerId & std::numeric_limits<int>::max()), ScreenPoint({event.x, event.y}));
}

void HandleKey(const SDL_KeyboardEvent& event) {
    // After ReleaseAll a repeat would press the key anew.
    if (event.repeat)
        return;
    if (event.keysym.scancode != SDL_SCANCODE_AC_BACK)
        Input::SetKeyboardPresent(true);
    const auto report = event.state == SDL_PRESSED ? Input::KeyDown : Input::KeyUp;
    report(KeyOf(event.keysym.scancode));
}

void Resize(const SDL_WindowEvent& event) {
    // The event gives window units; the drawable size is in pixels.
    glm::ivec2 size(event.data1, event.data2);
    if (SDL_Window* window = SDL_GetWindowFromID(event.windowID))
        SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    Screen::Resize(size);
}

void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return Resize(event);
    // Releases that happen while another window has the focus may not arrive here, which would
    // leave keys held.
    case SDL_WINDOWEVENT_FOCUS_LOST: return Input::ReleaseAll();
    case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetPaused(false);
    case SDL_WINDOWEVENT_CLOSE: return Application::Quit();
    }
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            Input::PointerMove(Input::Mouse, MousePoint(event.motion.windowID, event.motion.x, event.motion.y));
        return;
    case SDL_MOUSEWHEEL: return Input::TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN: return HandleFinger(event.tfinger, Input::PointerDown);
    case SDL_FINGERMOTION: return HandleFinger(event.tfinger, Input::PointerMove);
    case SDL_FINGERUP: return HandleFinger(event.tfinger, Input::PointerUp);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_WINDOWEVENT: return HandleWindow(event.window);
    case SDL_QUIT: return Application::Quit();
    }
}

} // namespace

void PumpWindowEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

} // namespace Engine
