/// Commands the Warrior's skills, and works out what each of his contacts does.
#pragma once

#include "combatants/heroes/MeleeCtrl.h"

namespace Quoril {

class Warrior;

class WarriorCtrl : public MeleeCtrl {
public:
    void Init(int id, std::string_view targetName) override;
    void OnUseActiveSkill(SkillID skillId) override;

    void OnDashAttackHit(BaseCharacter& enemy);
    void OnPowerSlashHit(BaseCharacter& enemy);
    void OnShockWaveHit(BaseCharacter& enemy);
    void OnFatalCircleHit(BaseCharacter& enemy);
    void OnShadowDanceHit(int phase, BaseCharacter& enemy);
    void OnWhirlWindHit(BaseCharacter& enemy);
    void OnElectricWindHit(BaseCharacter& enemy);

    /// Between players, both skills root the heroes nearby while they wind up.
    void OnShockWaveStart();
    void OnFatalCircleStart();

private:
    void SetComboReaction(int attackIdx, Blow& blow) const override;
    void OnSkillMissing(SkillID skillId, const HeroSkillInfo* entry, Lookup lookup) const override;
    /// Turns the blow into a stun if the Warrior's chance of one covers `roll`, a percentage.
    void StunOn(float roll, Blow& blow) const;

    void WhirlWind_Update(float delta);
    Vec3 WhirlWindDir() const;
    void CheckWhirlWindAttack(float range);

    Ref<Warrior> m_Warrior;
};

} // namespace Quoril
