/*
 * Turns the joystick's direction into one of four parts, or none, in every frame. _currentPart
 * remembers what is lit, so nodes are switched only when the part changes. OnLoaded insists on a
 * Joystick because OnUpdate uses it unchecked.
 */
#include "hud/buttons/JoystickDirectionHighlighter.h"

#include "engine/base/Failure.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Joystick.h"

namespace Quoril {

void JoystickDirectionHighlighter::Describe(Engine::Type<JoystickDirectionHighlighter>& type) {
    type.Field("_upRightPart", &JoystickDirectionHighlighter::_upRightPart);
    type.Field("_upLeftPart", &JoystickDirectionHighlighter::_upLeftPart);
    type.Field("_lowLeftPart", &JoystickDirectionHighlighter::_lowLeftPart);
    type.Field("_lowRightPart", &JoystickDirectionHighlighter::_lowRightPart);
}

void JoystickDirectionHighlighter::OnLoaded() {
    _joystick = GetNode().Get<Engine::Joystick>();
    if (!_joystick)
        throw Engine::Failure("the highlighter needs a Joystick on its node");
}

void JoystickDirectionHighlighter::OnUpdate(float) {
    Node* part = GetPart(_joystick->Direction());
    if (part == _currentPart)
        return;
    if (_currentPart)
        _currentPart->SetActive(false);
    // Null is stored too, so that a stick at rest is remembered and the next push lights its part
    // again.
    if ((_currentPart = part))
        part->SetActive(true);
}

Node* JoystickDirectionHighlighter::GetPart(Vec2 direction) const {
    constexpr float AtRest = 0.00001f;
    // So short a push has no clear side and lights nothing.
    if (glm::length(direction) <= AtRest)
        return nullptr;
    // An axis counts to the quarter that follows it counter-clockwise, so that a key lights a quarter on its own side.
    if (direction.x > 0 && direction.y >= 0)
        return _upRightPart;
    // Here x is 0 or less, so straight up, (0, 1), falls to the left part.
    if (direction.y > 0)
        return _upLeftPart;
    // Here y is 0 or less. Straight left, (-1, 0), gives the lower left part, and straight down,
    // (0, -1), the lower right.
    return direction.x < 0 ? _lowLeftPart : _lowRightPart;
}

} // namespace Quoril
