/*
 * Looks up the node's Rect both on loading and on creation; a subclass that overrides either, as
 * Joystick does, calls this one too.
 */
#include "engine/ui/widgets/Control.h"

#include "engine/scene/Type.h"
#include "engine/ui/Rect.h"

namespace Engine {

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::m_Interactable);
    type.Method("SetInteractable", &Control::SetInteractable);
}

void Control::OnLoaded() { Rect::Of(GetNode()); }

void Control::OnCreate() { Rect::Of(GetNode()); }

} // namespace Engine
