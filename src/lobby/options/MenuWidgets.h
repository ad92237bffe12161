/// Three small pieces for menus: a switch, a button with two faces, and a label from the label table.
#pragma once

#include "core/Common.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Quoril {

class ButtonToggle : public Engine::Component {
public:
    static void Describe(Engine::Type<ButtonToggle>& type);

    /// Raised by ChangeState alone.
    Engine::Event<bool> OnStateChanged;

    void SetState(bool state);
    void SetStateView();
    void ChangeState();

private:
    /// Both are shown while it is on.
    Ref<Node> _toggleOn, _enabledText;
    bool _enabled = false;
};

/// The image on its node shows whether a menu is open.
class PopupMenuButton : public Engine::Component {
public:
    static void Describe(Engine::Type<PopupMenuButton>& type);

    void ChangeSprite() { Show(!m_Opened); }

    void OnCreate() override { Show(false); }

private:
    void Show(bool opened);

    Asset<Engine::Sprite> _closedSprite, _openedSprite;
    bool m_Opened = false;
};

class LabelText : public Engine::Component {
public:
    static void Describe(Engine::Type<LabelText>& type);

    void OnStart() override;

private:
    /// The row of the label table, from 1.
    int num = 1;
};

} // namespace Quoril
