/// The boss that strikes, whirls after the nearest hero as a sand storm, and drops a line of fists ahead of it.
#pragma once

#include "combatants/monsters/FightingMonster.h"

namespace Quoril {

class DropBulletSkill;

class Mob04_Warrior : public FightingMonster {
public:
    struct eState : BaseMonster::eState {
        static constexpr int NearAttack = 14, SandStorm = 15, MultiPunch = 16;
    };

    enum eSkill { Strike, Storm, Punch };

    static void Describe(Engine::Type<Mob04_Warrior>& type);

    void OnLoaded() override;
    void Init(int uid) override;
    AttackedEffT ResearchAttEffType(AttackedEffT srcType) const override { return WithoutFlinch(srcType); }
    void OnSkillOn() override;

    /// The blow, the storm and the fists.
    const RangeAttackSkill& GetRangeAttackSkill_0() const { return *m_RangeAttackSkill_0; }
    const RangeAttackSkill& GetRangeAttackSkill_1() const { return *m_RangeAttackSkill_1; }
    const DropBulletSkill& GetDropBulletSkill() const { return *m_DropBulletSkill; }

private:
    /// The storm hits with the blow's numbers too.
    const RangeAttackSkill* TouchSkill() const override { return m_RangeAttackSkill_0; }

    void OnMsg_NearAttack(const NearAttack_MsgData& data) { StartAttack(data, eState::NearAttack); }
    void OnMsg_SandStorm(const SandStorm_MsgData& data) { StartAttack(data, eState::SandStorm); }
    void OnMsg_MultiPunch(const DropBulletAttack_MsgData& data) { StartAttack(data, eState::MultiPunch); }
    void NearAttack_Enter();
    void SandStorm_Enter();
    void SandStorm_Update();
    void MultiPunch_Enter();

    float m_SandStormSpeed = 0;
    Ref<RangeAttackSkill> m_RangeAttackSkill_0;
    Ref<RangeAttackSkill> m_RangeAttackSkill_1;
    Ref<DropBulletSkill> m_DropBulletSkill;
};

} // namespace Quoril
