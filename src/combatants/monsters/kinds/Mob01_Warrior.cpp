/*
 * Runs a melee attack that may swing several times, each swing with its own hit effect. Entering
 * NearAttack resets the swing counter and starts the animation; each OnSkillOn then makes one
 * swing and moves the counter on.
 */
#include "combatants/monsters/kinds/Mob01_Warrior.h"

#include "combatants/monsters/MonsterSkill.h"
#include "core/defines/EffDefine.h"
#include "engine/scene/Type.h"

namespace Quoril {

void Mob01_Warrior::Describe(Engine::Type<Mob01_Warrior>& type) { type.Field("m_SkillObj", &Mob01_Warrior::m_Skill); }

void Mob01_Warrior::OnLoaded() { RequireSkills({m_Skill}); }

void Mob01_Warrior::Init(int uid) {
    FightingMonster::Init(uid);
    RegistState(eState::NearAttack, &Mob01_Warrior::NearAttack_Enter, nullptr, &Mob01_Warrior::OnSkillOff);
    RegisterMsgHandler(eCmd::NearAttack, &Mob01_Warrior::OnMsg_NearAttack);
}

AttackedEffT Mob01_Warrior::ResearchAttEffType(AttackedEffT srcType) const {
    return m_CurState == eState::Stun ? WithoutFlinch(srcType) : srcType;
}

void Mob01_Warrior::NearAttack_Enter() {
    // Without this reset a second attack would go on where the last one stopped in the effect
    // list.
    m_CurAttackIdx = 0;
    PlayAnim(m_Skill->m_SkillAnim);
}

void Mob01_Warrior::OnSkillOn() { Swing(*m_Skill, NextSwingEffId()); }

int Mob01_Warrior::NextSwingEffId() {
    const std::vector<int>& perSwing = m_Skill->m_CustomHitEffIds;
    if (perSwing.empty())
        return m_Skill->m_HitEffId;
    // With effects {5, 7} the first swing shows 5, the second 7 and a third none.
    return m_CurAttackIdx < std::ssize(perSwing) ? perSwing[m_CurAttackIdx++] : Effect::None;
}

} // namespace Quoril
