/// Plays a hero in the player's place, beside the hero's own controller.
#pragma once

#include "actors/controllers/Controller.h"

namespace Quoril {

/// What the AI knows of one active skill.
struct AiActiveSkillInfo {
    float m_CoolTimeMax = 0;
    /// The skill is ready at 0 or below.
    float m_CurCoolTime = 0;
    float m_MpCost = 0;
};

class BaseAICtrl : public Controller {
public:
    static void Describe(Engine::Type<BaseAICtrl>& type);

    void Init(int id, std::string_view targetName) override;
    /// Calls OnWake or OnSleep, also when nothing changes.
    void SetAwake(bool flag);

protected:
    virtual void OnSleep() {}
    virtual void OnWake() {}

    void RegistStateHandler(int state, StateFunc func) { m_StateFuncs.Add(state, func); }
};

} // namespace Quoril
