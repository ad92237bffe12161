/// Hands the hero to its AI, or takes it back. There is one button for each state.
#pragma once

#include "core/Common.h"

namespace Quoril {

class AutoPlayButton : public Engine::Component {
public:
    static void Describe(Engine::Type<AutoPlayButton>& type);

    void OnPressBtn();

    /// Shows the button of the true state, whoever has changed it.
    void OnLateUpdate(float delta) override;

private:
    /// The state that this button stands for; a press asks for the other.
    bool isAutoPlay = false;
    /// The button of the other state.
    Ref<Node> m_Opposite;
};

} // namespace Quoril
