/// Lights the quarter of its node's joystick toward which the player pushes.
#pragma once

#include "core/Common.h"

namespace Engine {
class Joystick;
} // namespace Engine

namespace Quoril {

class JoystickDirectionHighlighter : public Engine::Component {
public:
    static void Describe(Engine::Type<JoystickDirectionHighlighter>& type);

    void OnLoaded() override;
    void OnUpdate(float delta) override;

private:
    Node* GetPart(Vec2 direction) const;

    Ref<Node> _upRightPart, _upLeftPart, _lowLeftPart, _lowRightPart;
    Ref<Engine::Joystick> _joystick;
    Ref<Node> _currentPart;
};

} // namespace Quoril
