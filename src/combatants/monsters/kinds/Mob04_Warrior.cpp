/*
 * Carries out the boss's three attacks. Each message handler enters a state whose entry starts the
 * animation, and OnSkillOn then acts by m_CurSkillIdx: a blow, a whirl around the boss, or fists
 * that the controller places. Only the storm has an update, which steers by a position asked from
 * the controller.
 */
#include "combatants/monsters/kinds/Mob04_Warrior.h"

#include "actors/effects/BaseEff.h"
#include "combatants/CameraCues.h"
#include "combatants/monsters/MonsterSkill.h"
#include "combatants/monsters/controllers/MobCtrl04_Warrior.h"
#include "core/defines/EffDefine.h"
#include "engine/scene/Type.h"

namespace Quoril {

void Mob04_Warrior::Describe(Engine::Type<Mob04_Warrior>& type) {
    type.Field("m_SandStormSpeed", &Mob04_Warrior::m_SandStormSpeed);
    type.Field("m_RangeAttackSkillObj_0", &Mob04_Warrior::m_RangeAttackSkill_0);
    type.Field("m_RangeAttackSkillObj_1", &Mob04_Warrior::m_RangeAttackSkill_1);
    type.Field("m_DropBulletSkillObj", &Mob04_Warrior::m_DropBulletSkill);
}

void Mob04_Warrior::OnLoaded() { RequireSkills({m_RangeAttackSkill_0, m_RangeAttackSkill_1, m_DropBulletSkill}); }

void Mob04_Warrior::Init(int uid) {
    using M = Mob04_Warrior;
    FightingMonster::Init(uid);
    RegistState(eState::NearAttack, &M::NearAttack_Enter, nullptr, &M::HeavyAttack_Exit);
    RegistState(eState::SandStorm, &M::SandStorm_Enter, &M::SandStorm_Update, &M::HeavyAttack_Exit);
    RegistState(eState::MultiPunch, &M::MultiPunch_Enter);
    RegisterMsgHandler(eCmd::NearAttack, &M::OnMsg_NearAttack);
    RegisterMsgHandler(eCmd::SandStorm, &M::OnMsg_SandStorm);
    // The fists come in under the general drop-bullet command but run in this boss's own
    // MultiPunch state.
    RegisterMsgHandler(eCmd::DropBulletAttack, &M::OnMsg_MultiPunch);
}

void Mob04_Warrior::NearAttack_Enter() { HeavyAttack_Enter(*m_RangeAttackSkill_0); }

void Mob04_Warrior::SandStorm_Enter() { HeavyAttack_Enter(*m_RangeAttackSkill_1); }

void Mob04_Warrior::MultiPunch_Enter() { PlayAnim(m_DropBulletSkill->m_SkillAnim); }

void Mob04_Warrior::SandStorm_Update() {
    // Normalizing removes the distance: at speed 6, a hero 4 units off along x gives (6, 0, 0),
    // and so does one 10 units off. The heading is worked out anew on each update, so the storm
    // follows a moving hero. Without a controller of this type the velocity is left as it is.
    if (const auto* ctrl = dynamic_cast<const MobCtrl04_Warrior*>(GetCtrl()))
        SetVelocity(Engine::Normalized(ctrl->GetEnemyPos() - Position()) * m_SandStormSpeed);
}

void Mob04_Warrior::OnSkillOn() {
    switch (m_CurSkillIdx) {
    case Strike:
        CameraCues::Shake(CameraCues::Jolt);
        return Swing(*m_RangeAttackSkill_0, m_RangeAttackSkill_0->m_HitEffId);
    case Storm:
        if (Node* whirl = PlayEff(Effect::SandBossSkill1, Position())) {
            // Attached to the boss, the whirl moves with the storm instead of staying where it
            // began.
            whirl->SetParent(&GetNode());
            if (const BaseEff* eff = whirl->Get<BaseEff>())
                eff->SetTint(m_EffTint);
        }
        // The whirl is already the visible part of the storm, so the swing is given no hit effect
        // of its own.
        return Swing(*m_RangeAttackSkill_1, Effect::None);
    case Punch:
        CameraCues::Shake(CameraCues::Jolt);
        PlaySkillCues(*m_DropBulletSkill);
        if (auto* ctrl = AwakeCtrl<MobCtrl04_Warrior>())
            ctrl->OnDropBulletAttack(*m_DropBulletSkill);
    }
}

} // namespace Quoril
