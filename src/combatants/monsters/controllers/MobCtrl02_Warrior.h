/// Drives a charging monster, and resolves the hits of its charge.
#pragma once

#include "combatants/monsters/controllers/ChasingCtrl.h"

namespace Quoril {

class Mob02_Warrior;

class MobCtrl02_Warrior : public ChasingCtrl {
public:
    void Init(int id, std::string_view targetName) override;

private:
    void DoSkill(const BaseHero& hero) override;
    void StartChase(const BaseHero& hero) override { Chase(hero, 0); }
    void RushAttack_Update(float delta);
    void CheckRushAttack(float range);
    void OnRushAttackHit(BaseHero& hero) const;

    Ref<Mob02_Warrior> m_mob02;
};

} // namespace Quoril
