/*
 * Ties a controller to an actor found by name, then on each update runs the handler registered for
 * that actor's current state. Without an owner, or while asleep, updates do nothing.
 */
#include "actors/controllers/Controller.h"

#include "actors/objects/BaseActor.h"
#include "actors/pools/ObjectManager.h"

namespace Quoril {

bool Controller::Bind(int id, std::string_view targetName, std::string_view suffix) {
    m_bAwake = false;
    m_Id = id;
    m_OwnerObj = ObjectManager::FindObject(targetName);
    m_OwnerScript = m_OwnerObj ? m_OwnerObj->Get<BaseActor>() : nullptr;
    m_Name.assign(targetName).append(suffix);
    GetNode().SetName(m_Name);
    m_StateFuncs.Clear();
    m_StateTimer = 0;
    return m_OwnerScript != nullptr;
}

void Controller::OnUpdate(float delta) {
    if (m_bAwake && m_OwnerScript)
        UpdateCtrl(delta);
}

void Controller::UpdateCtrl(float delta) {
    m_OwnerState = m_OwnerScript->GetCurState();
    // A state without a handler is passed over silently.
    if (const StateFunc* func = m_StateFuncs.Find(m_OwnerState))
        (*func)(*this, delta);
}

} // namespace Quoril
