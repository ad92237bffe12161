/*
 * Binds the controller to its monster and reports that monster's death; Init must come first,
 * because the other methods use the monster it finds.
 */
#include "combatants/monsters/MobCtrl.h"

#include "actors/characters/BaseMonster.h"
#include "actors/messages/SendObjMsgHelper.h"

namespace Quoril {

void MobCtrl::Init(int id, std::string_view targetName) {
    BaseCtrl::Init(id, targetName);
    m_Monster = dynamic_cast<BaseMonster*>(GetOwner());
}

void MobCtrl::OnDead() {
    SendObjMsgHelper::SendMsg_Die(MonsterName(), MonsterName(), m_Monster->GetDirection(), m_Monster->Position());
}

std::string_view MobCtrl::MonsterName() const { return m_Monster->GetName(); }

} // namespace Quoril
