/*
 * Runs a trigger as a small state machine. Init clears it, the subclass registers handlers under
 * its own enum values, and OnUpdate passes time to the current state once the players are ready.
 * Triggers reach one another by the name "OnAction", which Describe registers.
 */
#include "scenes/triggers/BaseTrigger.h"

#include "actors/rules/PlayerHelper.h"
#include "engine/scene/Type.h"

namespace Quoril {

void BaseTrigger::Describe(Engine::Type<BaseTrigger>& type) { type.Method("OnAction", &BaseTrigger::OnAction); }

void BaseTrigger::Init() {
    m_StateFunc.Clear();
    // No state has the number -1, so the first ChangeState finds no exit handler to run.
    m_CurState = -1;
    m_StateTimer = 0;
    m_Direction = GetNode().Forward();
}

void BaseTrigger::OnUpdate(float delta) {
    if (PlayerHelper::IsPlayerAllReady())
        UpdateTrig(delta);
}

void BaseTrigger::UpdateTrig(float delta) {
    if (const StateFunc* state = m_StateFunc.Find(m_CurState))
        state->updateFunc(*this, delta);
}

void BaseTrigger::EnterState(int state, const StateParam& param) {
    if (const StateFunc* left = m_StateFunc.Find(m_CurState))
        left->exitFunc(*this);
    // Set first, so that an enter handler can pass on to another state.
    m_CurState = state;
    // Zeroed before the enter handler runs, so entering the same state again restarts its wait.
    m_StateTimer = 0;
    if (const StateFunc* entered = m_StateFunc.Find(state))
        entered->enterFunc(*this, param);
}

void BaseTrigger::FireActions(std::span<const Ref<Node>> targets) {
    for (Node* target : targets)
        if (target)
            target->Call("OnAction");
}

} // namespace Quoril
