/// A monster that strikes with a weapon sphere.
#pragma once

#include "combatants/monsters/FightingMonster.h"

namespace Quoril {

class Mob01_Warrior : public FightingMonster {
public:
    struct eState : BaseMonster::eState {
        static constexpr int NearAttack = 14;
    };

    static void Describe(Engine::Type<Mob01_Warrior>& type);

    void OnLoaded() override;
    void Init(int uid) override;
    /// Lighter hits do not knock it out of a stun.
    AttackedEffT ResearchAttEffType(AttackedEffT srcType) const override;
    void OnSkillOn() override;

    const RangeAttackSkill& GetMonsterSkill() const { return *m_Skill; }

private:
    const RangeAttackSkill* TouchSkill() const override { return m_Skill; }
    int NextSwingEffId();

    void OnMsg_NearAttack(const NearAttack_MsgData& data) { StartAttack(data, eState::NearAttack); }
    void NearAttack_Enter();

    Ref<RangeAttackSkill> m_Skill;
    /// The swings so far within the running attack.
    int m_CurAttackIdx = 0;
};

} // namespace Quoril
