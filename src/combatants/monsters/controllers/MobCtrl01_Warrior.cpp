/*
 * Supplies the one attack and the hero's reaction time to the shared chasing logic, which decides
 * when to strike and sends the hit.
 */
#include "combatants/monsters/controllers/MobCtrl01_Warrior.h"

#include "actors/characters/BaseHero.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "combatants/monsters/MonsterSkill.h"
#include "combatants/monsters/kinds/Mob01_Warrior.h"

namespace Quoril {
namespace {

using Send = SendObjMsgHelper;

constexpr float HeroReactionTime = 0.3f;

} // namespace

void MobCtrl01_Warrior::Init(int id, std::string_view targetName) {
    m_MobWarrior01 = BindFighter<Mob01_Warrior>(id, targetName);
}

void MobCtrl01_Warrior::DoSkill(const BaseHero& hero) {
    // Index 0 is fixed, as there is no second attack to tell apart.
    Attack(Send::SendMsg_NearAttack, 0, m_MobWarrior01->GetMonsterSkill(), hero);
}

float MobCtrl01_Warrior::ReactionTime() const { return HeroReactionTime; }

} // namespace Quoril
