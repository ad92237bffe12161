/// Opens the dialogue panel once, a moment after it is fired or after its zone starts.
#pragma once

#include "scenes/triggers/BaseTrigger.h"

namespace Quoril {

class QuestDialogTrig : public BaseTrigger {
public:
    /// A trigger that starts Open needs no firing. Sleep is the wait before the panel opens.
    enum class eState { Close, Open, Sleep };

    static void Describe(Engine::Type<QuestDialogTrig>& type);

    void Init() override;
    void OnAction() override;

private:
    void Sleep_Update(float delta);

    eState m_initState = eState::Close;
    float m_ActionDelay = 0;
    int m_QuestDialogId = 0;
};

} // namespace Quoril
