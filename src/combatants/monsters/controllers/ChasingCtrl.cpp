/*
 * Decides what an attacking monster does while it stands or walks, and sends each decision as a
 * message. In both states an attack goes before a chase, but only the standing state waits for the
 * cool time. Derived controllers supply the attack through DoSkill, and may change how a chase
 * begins. Start binds the monster and the two state handlers together, so the handlers can use it
 * unchecked.
 */
#include "combatants/monsters/controllers/ChasingCtrl.h"

#include "actors/characters/BaseHero.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "actors/rules/PlayerHelper.h"
#include "combatants/monsters/FightingMonster.h"
#include "combatants/monsters/MonsterSkill.h"
#include "engine/base/Random.h"

namespace Quoril {
namespace {

constexpr std::array ChaseAngles{0.0f, -90.0f, 90.0f};
/// A walking monster looks for its hero anew after this time.
constexpr float RetargetTime = 0.5f;

} // namespace

void ChasingCtrl::Start(FightingMonster* monster) {
    m_Fighter = monster;
    // Without a monster no handler is registered, so the updates below do not run.
    if (!monster)
        return;
    m_ChaseAngle = 0;
    m_CurCoolTime = PlayerHelper::GetMonInitCoolTime();
    RegisterStateHandler(BaseMonster::eState::Idle, &ChasingCtrl::Idle_Update);
    RegisterStateHandler(BaseMonster::eState::MoveTo, &ChasingCtrl::MoveTo_Update);
}

void ChasingCtrl::Idle_Update(float delta) {
    // While the pause lasts, TryAttack is not even called. Once it is over the value stays at or
    // below 0 until an attack sets it again, so every update looks for a hero.
    if ((m_CurCoolTime -= delta) > 0 || TryAttack())
        return;
    if (const BaseHero* hero = HeroInSight())
        StartChase(*hero);
}

void ChasingCtrl::MoveTo_Update(float delta) {
    // An attack comes first and leaves the timer alone. With updates of 0.2 the third one, at 0.6,
    // chooses a new goal.
    if (TryAttack() || (m_StateTimer += delta) < RetargetTime)
        return;
    // The angle from the start of the chase is kept, so the monster does not switch sides on the
    // way.
    if (const BaseHero* hero = HeroInSight())
        Chase(*hero, m_ChaseAngle);
    else
        SendObjMsgHelper::SendMsg_Idle(MonsterName(), MonsterName(), m_Monster->GetDirection(), m_Monster->Position());
}

BaseHero* ChasingCtrl::HeroInSight() const {
    return PlayerHelper::GetNearEnemyHero(m_Fighter->GetChaseSight(), *m_Monster);
}

void ChasingCtrl::StartChase(const BaseHero& hero) { Chase(hero, Engine::Random::Pick(ChaseAngles)); }

void ChasingCtrl::Chase(const BaseHero& hero, float angle) {
    // Reset for a first goal and a renewed one alike, so each gets a full RetargetTime.
    m_StateTimer = 0;
    m_ChaseAngle = angle;
    const Vec3 goal =
        PlayerHelper::GetEnemyNearPosition(m_Monster->GetNode(), hero.GetNode(), m_Fighter->GetAttackSight(), angle);
    SendObjMsgHelper::SendMsg_MoveTo(MonsterName(), MonsterName(), m_Monster->Position(), goal);
}

bool ChasingCtrl::TryAttack() {
    const BaseHero* hero = PlayerHelper::GetNearEnemyHero(m_Fighter->GetAttackSight(), *m_Monster);
    if (hero)
        DoSkill(*hero);
    return hero != nullptr;
}

void ChasingCtrl::Attack(AttackBuilder builder, int skillIdx, const MonsterSkill& skill, const BaseHero& hero) {
    // The pause is fixed when the attack is commanded, whether or not it hits.
    m_CurCoolTime = skill.GetCoolTime();
    builder(MonsterName(), MonsterName(), m_Monster->Position(), hero.Position(), skillIdx);
}

void ChasingCtrl::OnNearAttackHit(BaseCharacter& hero, const RangeAttackSkill& skill) const {
    SendObjMsgHelper::SendMsg_Attacked(hero, *m_Monster, skill.GetBlow(ReactionTime()));
}

} // namespace Quoril
