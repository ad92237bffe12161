/// Drives a shooting monster, which faces its hero before it walks.
#pragma once

#include "combatants/monsters/controllers/ChasingCtrl.h"

namespace Quoril {

class ShootBulletSkill;
class Mob01_Archer;

class MobCtrl01_Archer : public ChasingCtrl {
public:
    void Init(int id, std::string_view targetName) override;

    void OnShootAttack(const ShootBulletSkill& skill) const;

private:
    void DoSkill(const BaseHero& hero) override;
    void StartChase(const BaseHero& hero) override;

    Ref<Mob01_Archer> m_Acher01;
};

} // namespace Quoril
