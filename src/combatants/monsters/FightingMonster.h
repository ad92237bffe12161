/// What the monsters that attack share: their sight, the start and end of an attack, and the touch of their weapon.
#pragma once

#include "actors/characters/BaseMonster.h"

namespace Quoril {

class MonsterSkill;
class RangeAttackSkill;

class FightingMonster : public BaseMonster {
public:
    static void Describe(Engine::Type<FightingMonster>& type);

    void Init(int uid) override;
    void Enable(Vec3 pos) override;
    void OnTriggerEnter(Engine::Collider& other) override;

    // Animation events, which the model relays by name

    /// The blow lands, or the shot is let loose.
    virtual void OnSkillOn() = 0;
    /// The weapon is withdrawn.
    void OnSkillOff();
    virtual void OnSkillEnd() { ChangeState(eState::Idle); }

    /// Of length 1, which the direction is not after a turn.
    Vec3 GetFacing() const { return Engine::Normalized(m_Direction); }
    /// The monster attacks a hero within the first range, and chases one within the second.
    float GetAttackSight() const { return m_AttackSight; }
    float GetChaseSight() const { return m_ChaseSight; }

protected:
    /// The skill whose numbers count when any weapon sphere touches a hero; null for a monster that only shoots.
    virtual const RangeAttackSkill* TouchSkill() const { return nullptr; }

    void Idle_Enter(const StateParam& param) override;
    void Advent_Enter(const StateParam& param) override;

    /// Follows a command to attack.
    void StartAttack(const MsgFields::MonsterSkill& command, int state);
    /// A heavy attack passes through the heroes instead of shoving them.
    void HeavyAttack_Enter(const MonsterSkill& skill, float speed = 1);
    void HeavyAttack_Exit();
    /// Plays the effect and the sound of a skill that is let loose.
    void PlaySkillCues(const MonsterSkill& skill) const;
    /// Opens a weapon sphere, with its sound and an effect that every hero's list holds under `effId`.
    void Swing(RangeAttackSkill& skill, int effId);
    /// The reaction with stiff, slide and down taken out.
    static AttackedEffT WithoutFlinch(AttackedEffT reaction);
    /// Fails the loading of a template that leaves out a skill.
    static void RequireSkills(std::initializer_list<const MonsterSkill*> skills);

    /// Which of the monster's attacks is running.
    int m_CurSkillIdx = 0;

private:
    float m_AttackSight = 0;
    float m_ChaseSight = 0;
    std::vector<Ref<RangeAttackSkill>> m_Weapons;
};

} // namespace Quoril
