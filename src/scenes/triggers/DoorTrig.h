/// A gate that a trigger chain opens and closes.
#pragma once

#include "scenes/triggers/BaseTrigger.h"

namespace Quoril {

class DoorTrig : public BaseTrigger {
public:
    enum class eState { Close, Open };

    static void Describe(Engine::Type<DoorTrig>& type);

    void Init() override;
    /// Opens a closed gate, and closes an open one.
    void OnAction() override;

private:
    void Close_Enter();
    void Open_Enter();
    void Move(std::string_view clip, bool blocking);

    eState m_InitState = eState::Close;
};

} // namespace Quoril
