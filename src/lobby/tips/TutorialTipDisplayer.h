/// Shows the scene's tip, once in a save.
#pragma once

#include "lobby/tips/TipsData.h"

namespace Quoril {

class TipPopup;

class TutorialTipDisplayer : public Engine::Component {
public:
    static void Describe(Engine::Type<TutorialTipDisplayer>& type);

    Engine::Event<> Displayed;

    void Display();
    /// The tip was shown during this visit.
    bool WasDisplayed() const { return m_WasDisplayed; }

    void OnStart() override;

private:
    bool _showOnStart = true;
    TipsData _data;
    Ref<TipPopup> _popup;
    bool m_WasDisplayed = false;
};

} // namespace Quoril
