#include "combatants/heroes/MeleeCtrl.h"

#include "actors/characters/BaseHero.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "core/defines/HeroDefine.h"

namespace Quoril {

void MeleeCtrl::Init(int id, std::string_view targetName) {
    HeroCtrl::Init(id, targetName);
    m_bTrigDashAttack = false;
}

// Also under auto play: the AI leaves a run to the stick, and nobody else would end it.
void MeleeCtrl::Move_Update(float delta) {
    if (!ProcessDashAttack())
        HeroCtrl::Move_Update(delta);
}

void MeleeCtrl::MoveTo_Update(float delta) {
    if (!ProcessDashAttack())
        HeroCtrl::MoveTo_Update(delta);
}

bool MeleeCtrl::ProcessDashAttack() {
    if (m_bTrigDashAttack)
        return false;
    return m_bTrigDashAttack = TryDashAttack();
}

void MeleeCtrl::OnAttackHit(int attackIdx, BaseCharacter& enemy) {
    if (enemy.GetTeamId() == m_Hero->GetTeamId())
        return;
    m_bTrigDashAttack = false;
    Blow blow{.forceScalar = HeroDefine::m_AttackForces[Index(m_Hero->GetJobT())][attackIdx]};
    SetComboReaction(attackIdx, blow);
    Strike(enemy, blow);
}

} // namespace Quoril
