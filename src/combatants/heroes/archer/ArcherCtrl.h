/// Commands the Archer's skills, fires her arrows, and works out what her two areas do.
#pragma once

#include "combatants/heroes/HeroCtrl.h"

namespace Quoril {

class Archer;

class ArcherCtrl : public HeroCtrl {
public:
    void Init(int id, std::string_view targetName) override;
    void OnUseActiveSkill(SkillID skillId) override;
    /// The stick does not aim her.
    Vec3 GetAttackDir() const override { return AutoAimDir(); }

    void OnAttackShoot(int attackIdx);
    void OnMultiShotShoot();
    /// Leopard Tech's falling arrows, which take their damage from Exit Shot's level.
    void OnExitDropBulletHit();
    void OnArrowShowerHit(BaseCharacter& enemy);
    void OnExitShotHit(BaseCharacter& enemy);

private:
    void ArrowShower_Update();

    Ref<Archer> m_Archer;
};

} // namespace Quoril
