/*
 * Runs two attacks: a plain strike, and a charge that may be preceded by a stance. A rush message
 * stores the time limit and enters RushReady; the charge follows at once if the skill has no ready
 * animation, or else from OnSkillEnd. RushAttack_Update then drives the monster forward until the
 * time is up, and the exit clears away the effect.
 */
#include "combatants/monsters/kinds/Mob02_Warrior.h"

#include "actors/effects/FxManager.h"
#include "combatants/monsters/MonsterSkill.h"
#include "engine/scene/Type.h"

namespace Quoril {
namespace {

/// The charge is this many times as fast as the walk.
constexpr float RushSpeedRate = 3;

} // namespace

void Mob02_Warrior::Describe(Engine::Type<Mob02_Warrior>& type) {
    type.Field("m_RangeAttackSkillObj", &Mob02_Warrior::m_RangeAttackSkill);
    type.Field("m_RushAttackSkillObj", &Mob02_Warrior::m_RushAttackSkill);
}

void Mob02_Warrior::OnLoaded() { RequireSkills({m_RangeAttackSkill, m_RushAttackSkill}); }

void Mob02_Warrior::Init(int uid) {
    using M = Mob02_Warrior;
    FightingMonster::Init(uid);
    RegistState(eState::NearAttack, &M::NearAttack_Enter, nullptr, &M::HeavyAttack_Exit);
    RegistState(eState::RushReady, &M::RushReady_Enter);
    RegistState(eState::RushAttack, &M::RushAttack_Enter, &M::RushAttack_Update, &M::RushAttack_Exit);
    RegisterMsgHandler(eCmd::NearAttack, &M::OnMsg_NearAttack);
    RegisterMsgHandler(eCmd::RushAttack, &M::OnMsg_RushAttack);
}

void Mob02_Warrior::NearAttack_Enter() { HeavyAttack_Enter(*m_RangeAttackSkill, m_RangeAttackSkill->m_SkillAniSped); }

void Mob02_Warrior::OnSkillOn() {
    // The charge makes no weapon swing, even if its animation raises this event.
    if (m_CurSkillIdx == Strike)
        Swing(*m_RangeAttackSkill, m_RangeAttackSkill->m_HitEffId);
}

void Mob02_Warrior::OnMsg_RushAttack(const RushAttack_MsgData& data) {
    m_RushTimeMax = data.timeMax;
    StartAttack({data.pos, data.targetPos, Charge}, eState::RushReady);
    // True only when RushReady_Enter has already passed straight on to the charge within
    // StartAttack; the direction in the message is then applied on top.
    if (m_CurState == eState::RushAttack)
        Look(data.dir);
}

void Mob02_Warrior::RushReady_Enter() {
    if (m_RushAttackSkill->m_ReadyAniName.empty())
        return ChangeState(eState::RushAttack);
    PlayAnim(m_RushAttackSkill->m_ReadyAniName);
    PlaySnd(m_RushAttackSkill->m_ReadySndId);
}

void Mob02_Warrior::RushAttack_Enter() {
    const RushAttackSkill& skill = *m_RushAttackSkill;
    HeavyAttack_Enter(skill, skill.m_SkillAniSped);
    PlaySnd(skill.m_HitSndId);
    // A negative id means the skill has no effect, and the pointer stays null for the exit to
    // skip.
    m_RushAttEff = skill.m_HitEffId >= 0 ? PlayEff(skill.m_HitEffId, Position()) : nullptr;
    if (m_RushAttEff) {
        m_RushAttEff->Call("Look", m_Direction);
        // As a child of the monster the effect travels along with the charge.
        m_RushAttEff->SetParent(&GetNode());
    }
}

void Mob02_Warrior::RushAttack_Update(float delta) {
    if (TickStateTimer(delta, m_RushTimeMax))
        ChangeState(eState::Idle);
    else
        SetVelocity(GetFacing() * RushSpeedRate * GetStatusBase(BaseStatT::MS));
}

void Mob02_Warrior::RushAttack_Exit() {
    HeavyAttack_Exit();
    // The effect may have ended by itself and be following somebody else by now.
    if (Node* effect = std::exchange(m_RushAttEff, nullptr); effect && effect->IsBelow(GetNode()))
        FxManager::StopEff(effect);
}

void Mob02_Warrior::OnRushAttackHit(BaseCharacter&) const { PlaySnd(m_RushAttackSkill->m_AttackedSndId); }

} // namespace Quoril
