/// Drives the sand-storm boss.
#pragma once

#include "combatants/monsters/controllers/ChasingCtrl.h"

namespace Quoril {

class DropBulletSkill;
class Mob04_Warrior;

class MobCtrl04_Warrior : public ChasingCtrl {
public:
    void Init(int id, std::string_view targetName) override;

    /// The fists fall in a zigzag straight ahead.
    void OnDropBulletAttack(const DropBulletSkill& skill) const;
    /// Where the storm is heading: the nearest hero in sight, else the boss's own place.
    Vec3 GetEnemyPos() const;

private:
    void DoSkill(const BaseHero& hero) override;

    Ref<Mob04_Warrior> m_MobWarrior;
};

} // namespace Quoril
