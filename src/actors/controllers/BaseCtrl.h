/// Drives one hero, monster or bullet by sending it object messages.
#pragma once

#include "actors/controllers/Controller.h"

namespace Quoril {

class BaseCtrl : public Controller {
public:
    static void Describe(Engine::Type<BaseCtrl>& type);

    void Init(int id, std::string_view targetName) override;
    void SetAwake(bool flag) { m_bAwake = flag; }

    /// The controller drives a friend hero that was called into the battle.
    bool IsSpawnedTeamObj() const { return m_bSpawnedTeamObj; }
    void SetSpawedTeamObj(bool flag) { m_bSpawnedTeamObj = flag; }

protected:
    /// `RegisterStateHandler(BaseHero::eState::Idle, &HeroCtrl::Idle_Update)`
    void RegisterStateHandler(int state, StateFunc func) { m_StateFuncs.Add(state, func); }

    bool m_bSpawnedTeamObj = false;
};

} // namespace Quoril
