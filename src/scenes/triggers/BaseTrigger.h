/// A piece of a zone's script. Triggers are chained in content: one that fires calls "OnAction" on the nodes it lists.
#pragma once

#include "actors/objects/StateFunc.h"

#include <span>

namespace Quoril {

class BaseTrigger : public Engine::Component {
public:
    static void Describe(Engine::Type<BaseTrigger>& type);

    /// Whenever the trigger's zone starts. An override calls its base, registers its states and enters the first.
    virtual void Init();
    virtual void OnAction() {}
    /// The player's hero was reborn.
    virtual void OnRefresh() {}
    virtual void UpdateTrig(float delta);

    int GetCurState() const { return m_CurState; }

    void OnUpdate(float delta) final;

protected:
    /// States are the members of the subclass's own enum. One without handlers needs no registering.
    void RegistState(auto state, StateFunc::EnterFunc enter, StateFunc::UpdateFunc update = {},
                     StateFunc::ExitFunc exit = {}) {
        m_StateFunc.Add(static_cast<int>(state), {enter, update, exit});
    }

    void ChangeState(auto state, const StateParam& param = {}) { EnterState(static_cast<int>(state), param); }
    bool IsInState(auto state) const { return m_CurState == static_cast<int>(state); }
    /// Advances the state timer and tells whether it has reached `limit`.
    bool TickStateTimer(float delta, float limit) { return (m_StateTimer += delta) >= limit; }

    static void FireActions(std::span<const Ref<Node>> targets);

    Vec3 m_Direction = Engine::Axis::Forward;

private:
    void EnterState(int state, const StateParam& param);

    StateTable m_StateFunc;
    int m_CurState = -1;
    float m_StateTimer = 0;
};

} // namespace Quoril
