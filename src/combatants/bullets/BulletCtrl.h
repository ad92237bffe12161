/// Resolves a bullet's hits on behalf of its shooter. A hit is lost when the shooter has left the battle.
#pragma once

#include "actors/controllers/BaseCtrl.h"

namespace Quoril {

class BaseBullet;
class BaseCharacter;

class BulletCtrl : public BaseCtrl {
public:
    void Init(int id, std::string_view targetName) override;

    void OnAttackHit(BaseCharacter& enemy) const;
    /// A jump of chain lightning, which has chosen its enemy by team already.
    void OnChainAttackHit(BaseCharacter& enemy) const;

private:
    BaseCharacter* FindShooter() const;

    Ref<BaseBullet> m_Bullet;
};

} // namespace Quoril
