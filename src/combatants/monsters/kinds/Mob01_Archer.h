/// A monster that shoots a fan of bullets.
#pragma once

#include "combatants/monsters/FightingMonster.h"

namespace Quoril {

class ShootBulletSkill;

class Mob01_Archer : public FightingMonster {
public:
    struct eState : BaseMonster::eState {
        static constexpr int ShootAttack = 14;
    };

    static void Describe(Engine::Type<Mob01_Archer>& type);

    void OnLoaded() override;
    void Init(int uid) override;
    /// Lighter hits do not knock it out of a stun.
    AttackedEffT ResearchAttEffType(AttackedEffT srcType) const override;
    void OnSkillOn() override;

    const ShootBulletSkill& GetMonsterSkill() const { return *m_Skill; }

private:
    void OnMsg_ShootAttack(const ShootAttack_MsgData& data) { StartAttack(data, eState::ShootAttack); }
    void ShootAttack_Enter();

    Ref<ShootBulletSkill> m_Skill;
};

} // namespace Quoril
