/*
 * Settles its key, label and width once on creation, then shows or hides itself through its Group
 * in every late update, so that a keyboard may come or go at any time.
 */
#include "engine/ui/widgets/KeyBadge.h"

#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "engine/ui/Group.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"

namespace Engine {

void KeyBadge::Describe(Type<KeyBadge>& type) {
    type.Field("key", &KeyBadge::m_Key);
    type.Field("label", &KeyBadge::m_Label);
}

void KeyBadge::OnCreate() {
    m_Group = &Group::Of(GetNode());
    // A key given in content wins over the button's.
    if (const Button* button = GetNode().GetAbove<Button>(); button && m_Key == Key::None)
        m_Key = button->HoldKey();
    if (!m_Label || m_Key == Key::None)
        return;
    m_Label->SetText(KeyLabel(m_Key));
    // A square for one letter, and wider for a word.
    Rect& rect = Rect::Of(GetNode());
    const float height = rect.Size().y;
    // With a height of 40, a label 15 wide keeps the square, while one 100 wide makes it 100 + 20
    // = 120.
    rect.SetSize({std::max(height, m_Label->Layout().Bounds().Size().x + height / 2), height});
}

void KeyBadge::OnLateUpdate(float) {
    if (m_Group)
        m_Group->SetAlpha(m_Key != Key::None && Input::IsKeyboardPresent() ? 1 : 0);
}

} // namespace Engine
