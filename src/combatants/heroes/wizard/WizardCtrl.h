/// Commands the Wizard's skills, fires his bolts, bombs and meteors, and works out what his two areas do.
#pragma once

#include "combatants/heroes/HeroCtrl.h"

namespace Quoril {

class Wizard;

class WizardCtrl : public HeroCtrl {
public:
    void Init(int id, std::string_view targetName) override;
    void OnUseActiveSkill(SkillID skillId) override;
    /// The stick does not aim him.
    Vec3 GetAttackDir() const override { return AutoAimDir(); }

    void OnAttackShoot(int attackIdx);
    void OnSpiritBombHit();
    void OnMeteoritesRainHit();
    void OnThunderBoltHit(BaseCharacter& enemy);
    void OnIceWallHit(BaseCharacter& enemy);

    /// Shows the pillars below `ice` one after another, and takes them away again.
    static Engine::Routine IceWallShow(Ref<Node> ice);

private:
    Ref<Wizard> m_Wizard;
};

} // namespace Quoril
