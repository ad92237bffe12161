/// Drives the boss that rains stones.
#pragma once

#include "combatants/monsters/controllers/ChasingCtrl.h"

namespace Quoril {

class DropBulletSkill;
class Mob03_Warrior;

class MobCtrl03_Warrior : public ChasingCtrl {
public:
    void Init(int id, std::string_view targetName) override;

    /// The stones wander off from where the hero stands, each a random step from the last.
    void OnDropBulletAttack(const DropBulletSkill& skill) const;
    /// Puts the player's hero into a state of the quick-time event.
    static void OnQteTriggerHero(int state);

private:
    void DoSkill(const BaseHero& hero) override;

    Ref<Mob03_Warrior> m_MobWarrior;
};

} // namespace Quoril
