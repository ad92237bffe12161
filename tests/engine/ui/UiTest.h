/// A canvas on a screen of the reference size, and fingers that aim in reference units.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

class UiTest : public EngineTest {
protected:
    UiTest() { m_Options.screenSize = Engine::Canvas::Reference; }

    /// `children` is the inside of a JSON list.
    static Engine::Node& Show(std::string_view children) {
        return Spawn(fmt::format(R"({{"template": "UI/Canvas", "children": [{}]}})", children));
    }

    static Engine::Vec2 OnScreen(Engine::Vec2 point) { return Engine::Canvas::WorldToScreen({point, 0}); }

    void Down(Engine::Vec2 point, int finger = 0) { Send(Engine::Input::PointerDown, point, finger); }
    void Move(Engine::Vec2 point, int finger = 0) { Send(Engine::Input::PointerMove, point, finger); }
    void Up(Engine::Vec2 point, int finger = 0) { Send(Engine::Input::PointerUp, point, finger); }

    void Tap(Engine::Vec2 point) {
        Down(point);
        Up(point);
    }

private:
    void Send(void (*report)(int, Engine::Vec2), Engine::Vec2 point, int finger) {
        report(finger, OnScreen(point));
        Step();
    }
};
