/*
 * Opens the quest dialog after a delay, then switches itself off. Despite its name, Sleep is the
 * state that counts the delay, and OnAction enters it to start the wait.
 */
#include "scenes/triggers/QuestDialogTrig.h"

#include "actors/rules/PlayerHelper.h"
#include "engine/scene/Type.h"

namespace Quoril {

void QuestDialogTrig::Describe(Engine::Type<QuestDialogTrig>& type) {
    type.Field("m_initState", &QuestDialogTrig::m_initState);
    type.Field("m_ActionDelay", &QuestDialogTrig::m_ActionDelay);
    type.Field("m_QuestDialogId", &QuestDialogTrig::m_QuestDialogId);
}

void QuestDialogTrig::Init() {
    BaseTrigger::Init();
    RegistState(eState::Sleep, nullptr, &QuestDialogTrig::Sleep_Update);
    // With another first state none is entered, and the trigger idles until OnAction.
    if (m_initState == eState::Open)
        ChangeState(eState::Sleep);
}

void QuestDialogTrig::OnAction() {
    if (!PlayerHelper::IsStageClear())
        ChangeState(eState::Sleep);
}

void QuestDialogTrig::Sleep_Update(float delta) {
    if (!TickStateTimer(delta, m_ActionDelay))
        return;
    const Node* screen = Node::Find("UI Root/Camera");
    if (Node* dialog = screen ? screen->FindChild("QuestDialogUI") : nullptr) {
        dialog->SetActive(true);
        dialog->Call("SetDialogData", m_QuestDialogId);
    }
    // Runs even if the dialog was not found, so there is no second try on the next update.
    GetNode().SetActive(false);
}

} // namespace Quoril
