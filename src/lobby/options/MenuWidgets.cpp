/*
 * Keeps small menu states visible. The switch and the two-faced button each hold a flag and redraw
 * from it, while the label fetches its text once, at start.
 */
#include "lobby/options/MenuWidgets.h"

#include "data/FileManager.h"
#include "engine/scene/Type.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "hud/UIHelper.h"

namespace Quoril {

void ButtonToggle::Describe(Engine::Type<ButtonToggle>& type) {
    type.Field("_toggleOn", &ButtonToggle::_toggleOn);
    type.Field("_enabledText", &ButtonToggle::_enabledText);
    type.Field("_enabled", &ButtonToggle::_enabled);
    type.Event("OnStateChanged", &ButtonToggle::OnStateChanged);
    type.Method("SetState", &ButtonToggle::SetState);
    type.Method("SetStateView", &ButtonToggle::SetStateView);
    type.Method("ChangeState", &ButtonToggle::ChangeState);
}

// Changes the switch without raising OnStateChanged, so code can set a known state without setting
// off the listeners.
void ButtonToggle::SetState(bool state) {
    _enabled = state;
    SetStateView();
}

void ButtonToggle::SetStateView() {
    _toggleOn->SetActive(_enabled);
    _enabledText->SetActive(_enabled);
}

void ButtonToggle::ChangeState() {
    SetState(!_enabled);
    // Raised after the flag and the view have changed: a listener to a switch that was off gets
    // true and finds it already drawn as on.
    OnStateChanged.Raise(_enabled);
}

void PopupMenuButton::Describe(Engine::Type<PopupMenuButton>& type) {
    type.Field("_closedSprite", &PopupMenuButton::_closedSprite);
    type.Field("_openedSprite", &PopupMenuButton::_openedSprite);
    type.Method("ChangeSprite", &PopupMenuButton::ChangeSprite);
}

void PopupMenuButton::Show(bool opened) {
    m_Opened = opened;
    GetNode().Get<Engine::Image>()->SetSprite(opened ? _openedSprite : _closedSprite);
}

void LabelText::Describe(Engine::Type<LabelText>& type) { type.Field("num", &LabelText::num); }

void LabelText::OnStart() {
    const std::vector<TextData>& labels = FileManager::GetLabelText();
    // Rows count from 1 and the vector from 0, so `num` 1 reads labels[0], and with 5 labels 5 is
    // the last row. Any other number, or an empty table, leaves the text as content set it.
    if (num >= 1 && num <= std::ssize(labels))
        UIHelper::SetContent(GetNode().Get<Engine::Text>(), labels[num - 1].name);
}

} // namespace Quoril
