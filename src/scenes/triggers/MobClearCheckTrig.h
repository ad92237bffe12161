/// Waits until no monster is left, fires its list, and may move the battle on to the next zone.
#pragma once

#include "scenes/triggers/ClearCheckTrig.h"

namespace Quoril {

class MobClearCheckTrig : public ClearCheckTrig {
public:
    enum class eState { Sleep, Check, ProcAction, StageClear };
    enum class eActionType { JustActionTriggers, ZoneClearCheck };

    static void Describe(Engine::Type<MobClearCheckTrig>& type);

    void Init() override;
    /// Starts watching.
    void OnAction() override { ChangeState(eState::Check); }

    std::span<const Ref<Node>> GetActionTriggers() const { return m_ActionTriggers; }

private:
    void Check_Update();
    void ProcAction_Enter();
    void ProcAction_Update(float delta);
    void StageClear_Enter();
    void StageClear_Update(float delta);

    bool ClearsZone() const { return m_ActionType == eActionType::ZoneClearCheck; }

    eState m_InitState = eState::Sleep;
    eActionType m_ActionType = eActionType::JustActionTriggers;
    float m_ActionDelay = 0;
    std::vector<Ref<Node>> m_ActionTriggers;
    /// After firing it returns to its first state instead of switching itself off.
    bool m_bReuse = false;
};

} // namespace Quoril
