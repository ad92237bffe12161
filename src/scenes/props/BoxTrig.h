/// A crate or a pot that the first blow breaks.
#pragma once

#include "scenes/triggers/BaseTrigger.h"

namespace Quoril {

class BoxTrig : public BaseTrigger {
public:
    enum class eState { Close, Broken };

    static void Describe(Engine::Type<BoxTrig>& type);

    void Init() override;
    /// A blow.
    void OnAction() override;

private:
    void Broken_Enter();

    eState m_InitState = eState::Close;
};

} // namespace Quoril
