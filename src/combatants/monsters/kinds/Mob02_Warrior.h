/// A monster that strikes with a weapon sphere, or takes a stance and charges through the heroes.
#pragma once

#include "combatants/monsters/FightingMonster.h"

namespace Quoril {

class RushAttackSkill;

class Mob02_Warrior : public FightingMonster {
public:
    // Inherits the common states, so Idle and RushAttack can both be named through this one type.
    struct eState : BaseMonster::eState {
        static constexpr int NearAttack = 14, RushReady = 15, RushAttack = 16;
    };

    // Values of m_CurSkillIdx, by which OnSkillOn and OnSkillEnd tell the two attacks apart.
    enum eSkill { Strike, Charge };

    static void Describe(Engine::Type<Mob02_Warrior>& type);

    void OnLoaded() override;
    void Init(int uid) override;
    void OnSkillOn() override;
    /// The end of the stance starts the charge.
    void OnSkillEnd() override { ChangeState(m_CurSkillIdx == Charge ? eState::RushAttack : eState::Idle); }
    // Plays the sound of the hit and nothing more; the hero passed in is not used.
    void OnRushAttackHit(BaseCharacter& hero) const;

    const RangeAttackSkill& GetRangeAttackSkill() const { return *m_RangeAttackSkill; }
    const RushAttackSkill& GetRushAttackSkill() const { return *m_RushAttackSkill; }

private:
    const RangeAttackSkill* TouchSkill() const override { return m_RangeAttackSkill; }

    void OnMsg_NearAttack(const NearAttack_MsgData& data) { StartAttack(data, eState::NearAttack); }
    void OnMsg_RushAttack(const RushAttack_MsgData& data);
    void NearAttack_Enter();
    void RushReady_Enter();
    void RushAttack_Enter();
    void RushAttack_Update(float delta);
    void RushAttack_Exit();

    Ref<RangeAttackSkill> m_RangeAttackSkill;
    Ref<RushAttackSkill> m_RushAttackSkill;
    // Length of the charge, stored when the message arrives, because the stance may delay the
    // charge itself.
    float m_RushTimeMax = 0;
    // Set on entering the charge and emptied on leaving it, so it is null between charges and
    // during one without an effect.
    Ref<Node> m_RushAttEff;
};

} // namespace Quoril
