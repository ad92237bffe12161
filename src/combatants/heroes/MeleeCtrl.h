/// What the controllers of the Warrior and the Assassin share: an attack on the run starts with a dash at the enemy.
#pragma once

#include "combatants/heroes/HeroCtrl.h"

namespace Quoril {

class MeleeCtrl : public HeroCtrl {
public:
    void Init(int id, std::string_view targetName) override;

    /// A blow of the combo has touched an enemy.
    void OnAttackHit(int attackIdx, BaseCharacter& enemy);

protected:
    /// Fills in the reaction that a step of the combo causes.
    virtual void SetComboReaction(int attackIdx, Blow& blow) const = 0;

    void Move_Update(float delta) override;
    void MoveTo_Update(float delta) override;

private:
    bool ProcessDashAttack();

    /// He has dashed from a run, and does not again until a blow of the combo has landed.
    bool m_bTrigDashAttack = false;
};

} // namespace Quoril
