/// Commands the Assassin's skills, and works out what each of his contacts does.
#pragma once

#include "combatants/heroes/MeleeCtrl.h"

namespace Quoril {

class AssassinCtrl : public MeleeCtrl {
public:
    void OnUseActiveSkill(SkillID skillId) override;

    void OnDashAttackHit(BaseCharacter& enemy);
    // The three skill contacts differ only in the id, which finds the upgrade, and in the push.
    void OnRotationAttackHit(BaseCharacter& enemy) { SkillHit(enemy, SkillID::Rotation_Attack, RotationPush); }
    void OnJumpBreakerHit(BaseCharacter& enemy) { SkillHit(enemy, SkillID::Jump_Breaker, JumpPush); }
    void OnBlinkStabHit(BaseCharacter& enemy) { SkillHit(enemy, SkillID::Blink_Stab, StabPush); }

private:
    // Forces handed to SkillHit. The dash does not use them: it takes its force and rate from
    // HeroDefine.
    static constexpr float RotationPush = 1, JumpPush = 10, StabPush = 5;

    void SetComboReaction(int attackIdx, Blow& blow) const override;
    void BlinkBehindEnemy();
    void SkillHit(BaseCharacter& enemy, SkillID skillId, float force);
};

} // namespace Quoril
