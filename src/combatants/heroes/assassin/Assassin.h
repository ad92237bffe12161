/// The friend who can be called into a battle. Nothing touches him while he attacks.
#pragma once

#include "combatants/heroes/JobHero.h"

namespace Quoril {

class Assassin : public JobHero {
public:
    // The numbers start at 22, as the Warrior's and the Wizard's do, so a state id means something
    // only together with the hero's class: 22 is RotationAttack here and DashAttack for a Warrior.
    struct eState : BaseHero::eState {
        static constexpr int RotationAttack = 22, JumpBreaker = 23, BlinkStab = 24, DashAttack = 25;
    };

    static void Describe(Engine::Type<Assassin>& type);

    void Init(int uid) override;
    void Enable(Vec3 pos) override;

    // A dash blocks new skills and moves although it also counts as a skill state below.
    bool IsPossibleSkill() const override { return !IsDashing() && JobHero::IsPossibleSkill(); }
    bool IsPossibleMoveTo() const override { return !IsDashing() && JobHero::IsPossibleMoveTo(); }
    using JobHero::IsSkillState;
    // Overriding one overload hides the base's others by name, so the using line above has to stay
    // for them to be callable on an Assassin.
    bool IsSkillState() const override { return IsDashing() || JobHero::IsSkillState(); }
    AttackedEffT ResearchAttEffType(AttackedEffT src) const override;

    void OnAttackOn(int effId) override;
    void OnSkillOn(int effId) override;
    void OnSkillMoveStart(float moveSpeed) override;

private:
    std::span<const Skill> Skills() const override;
    void OnEnemyContact(BaseCharacter& enemy) override;
    // Both conditions must hold: a controller that is awake, and a hero who was spawned as a team
    // object.
    bool CuesCamera() const override { return IsCtrlAwake() && IsSpawnedTeamObj(); }
    bool IsDashing() const { return m_CurState == eState::DashAttack; }
    void OpenSkillWeapon(Vec3 center, float radius, int effId, Vec3 effPos);

    void OnMsg_BlinkStab(const BlinkStab_MsgData& data);
    void OnMsg_DashAttack(const DashAttack_MsgData& data) { StartDash(data, eState::DashAttack); }
    void Attack_Enter(const StateParam& param) override;
    void ShowTrails() { SetTrails(true); }
    void BlinkStab_Update();

    float m_RotationAttackRadius = 0;
    float m_JumpBreakerRadius = 0;
    float m_BlinkStabRadius = 0;
    /// Where the weapon's sphere lies at rest.
    Vec3 m_AttackColCenter{0};
    Vec3 m_BlinkPos{0};
};

} // namespace Quoril
