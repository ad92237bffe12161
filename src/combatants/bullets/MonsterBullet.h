/// A monster's bullet, which hits only heroes.
#pragma once

#include "combatants/Contacts.h"
#include "combatants/bullets/BaseBullet.h"

namespace Quoril {

class MonsterBullet : public BaseBullet {
public:
    void OnTriggerEnter(Engine::Collider& other) override {
        if (BaseCharacter* hero = Contacts::Hero(other, m_ShooterTeamId))
            Pierce(*hero);
    }
};

} // namespace Quoril
