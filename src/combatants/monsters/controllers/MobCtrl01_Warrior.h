/// Drives a striking monster.
#pragma once

#include "combatants/monsters/controllers/ChasingCtrl.h"

namespace Quoril {

class Mob01_Warrior;

class MobCtrl01_Warrior : public ChasingCtrl {
public:
    void Init(int id, std::string_view targetName) override;

private:
    void DoSkill(const BaseHero& hero) override;
    float ReactionTime() const override;

    // Null if the owner is of another class; DoSkill is then not reached, because no state handler
    // is bound.
    Ref<Mob01_Warrior> m_MobWarrior01;
};

} // namespace Quoril
