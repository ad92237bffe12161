/*
 * Picks at random between a strike and a charge, and resolves the charge itself. A strike hits by
 * the touch of a weapon sphere, while a charge measures the distance to the heroes at each pulse
 * of its state.
 */
#include "combatants/monsters/controllers/MobCtrl02_Warrior.h"

#include "actors/characters/BaseHero.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "actors/pools/ObjectManager.h"
#include "combatants/monsters/MonsterSkill.h"
#include "combatants/monsters/kinds/Mob02_Warrior.h"
#include "engine/base/Random.h"

namespace Quoril {
namespace {

using Send = SendObjMsgHelper;

using enum Mob02_Warrior::eSkill;

} // namespace

void MobCtrl02_Warrior::Init(int id, std::string_view targetName) {
    m_mob02 = BindFighter<Mob02_Warrior>(id, targetName);
    // The handler uses m_mob02 unchecked, so it is registered only when the binding succeeded.
    if (m_mob02)
        RegisterStateHandler(Mob02_Warrior::eState::RushAttack, &MobCtrl02_Warrior::RushAttack_Update);
}

void MobCtrl02_Warrior::DoSkill(const BaseHero& hero) {
    if (Engine::Random::Pick(std::array{Strike, Charge}) == Strike)
        return Attack(Send::SendMsg_NearAttack, Strike, m_mob02->GetRangeAttackSkill(), hero);
    const RushAttackSkill& charge = m_mob02->GetRushAttackSkill();
    // The charge needs a direction and a duration, which Attack does not send, so the pause is set
    // by hand here.
    m_CurCoolTime = charge.GetCoolTime();
    const Vec3 from = m_Monster->Position();
    Send::SendMsg_RushAttack(MonsterName(), MonsterName(), from, Engine::Normalized(hero.Position() - from),
                             hero.Position(), charge.m_RushTime);
}

void MobCtrl02_Warrior::RushAttack_Update(float /*delta*/) {
    const RushAttackSkill& charge = m_mob02->GetRushAttackSkill();
    // Its first frame is a hit already.
    if (m_mob02->TakeStatePulse(charge.m_SkillHitTime, true))
        CheckRushAttack(charge.m_HitRange);
}

void MobCtrl02_Warrior::CheckRushAttack(float range) {
    // One pulse hits all heroes in range, and a hero who stays in range is hit again by the next.
    for (BaseHero* hero : ObjectManager::m_Heros) {
        // List entries can be null, and a distance equal to the range still counts.
        if (hero && hero->IsPossibleAttacked() && Engine::Distance(hero->Position(), m_Monster->Position()) <= range) {
            m_mob02->OnRushAttackHit(*hero);
            OnRushAttackHit(*hero);
        }
    }
}

void MobCtrl02_Warrior::OnRushAttackHit(BaseHero& hero) const {
    // With no time given GetBlow uses 0, which leaves the length of the reaction to the hero.
    Send::SendMsg_Attacked(hero, *m_Monster, m_mob02->GetRushAttackSkill().GetBlow());
}

} // namespace Quoril
