/*
 * Runs the archer's single attack: the message handler enters ShootAttack, whose entry starts the
 * animation, and OnSkillOn then plays the cues and leaves the bullets to the controller. If
 * AwakeCtrl yields no controller, the cues still play but no shot is requested.
 */
#include "combatants/monsters/kinds/Mob01_Archer.h"

#include "combatants/monsters/MonsterSkill.h"
#include "combatants/monsters/controllers/MobCtrl01_Archer.h"
#include "engine/scene/Type.h"

namespace Quoril {

void Mob01_Archer::Describe(Engine::Type<Mob01_Archer>& type) { type.Field("m_SkillObj", &Mob01_Archer::m_Skill); }

void Mob01_Archer::OnLoaded() { RequireSkills({m_Skill}); }

void Mob01_Archer::Init(int uid) {
    FightingMonster::Init(uid);
    RegistState(eState::ShootAttack, &Mob01_Archer::ShootAttack_Enter);
    RegisterMsgHandler(eCmd::ShootAttack, &Mob01_Archer::OnMsg_ShootAttack);
}

AttackedEffT Mob01_Archer::ResearchAttEffType(AttackedEffT srcType) const {
    // The softening applies during a stun only; in other states the hit's effect type passes
    // through unchanged.
    return m_CurState == eState::Stun ? WithoutFlinch(srcType) : srcType;
}

void Mob01_Archer::ShootAttack_Enter() { PlayAnim(m_Skill->m_SkillAnim); }

void Mob01_Archer::OnSkillOn() {
    PlaySkillCues(*m_Skill);
    if (auto* ctrl = AwakeCtrl<MobCtrl01_Archer>())
        ctrl->OnShootAttack(*m_Skill);
}

} // namespace Quoril
