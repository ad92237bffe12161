/*
 * Turns a bullet's touch into an attack message: it finds the shooter by the name the bullet
 * carries and sends the bullet's blow in that fighter's name.
 */
#include "combatants/bullets/BulletCtrl.h"

#include "actors/characters/BaseCharacter.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "actors/pools/ObjectManager.h"
#include "combatants/bullets/BaseBullet.h"

namespace Quoril {

void BulletCtrl::Init(int id, std::string_view targetName) {
    BaseCtrl::Init(id, targetName);
    m_Bullet = dynamic_cast<BaseBullet*>(GetOwner());
}

BaseCharacter* BulletCtrl::FindShooter() const {
    // Looked up anew for each hit, as the bullet keeps a name and no pointer.
    Node* shooter = ObjectManager::FindObject(m_Bullet->GetShooter());
    return shooter ? shooter->GetBelow<BaseCharacter>() : nullptr;
}

void BulletCtrl::OnAttackHit(BaseCharacter& enemy) const {
    // Compares the shooter's team at the moment of the hit, not the one stored at launch.
    if (BaseCharacter* shooter = FindShooter(); shooter && shooter->GetTeamId() != enemy.GetTeamId())
        SendObjMsgHelper::SendMsg_Attacked(enemy, *shooter, m_Bullet->GetBlow());
}

void BulletCtrl::OnChainAttackHit(BaseCharacter& enemy) const {
    if (BaseCharacter* shooter = FindShooter())
        SendObjMsgHelper::SendMsg_Attacked(enemy, *shooter, m_Bullet->GetBlow());
}

} // namespace Quoril
