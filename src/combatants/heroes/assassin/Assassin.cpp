/*
 * Carries out the Assassin's combo, his dash and three skills, all fought with the one sphere
 * collider on his weapon. Messages start a skill or a dash, clip events open the collider with a
 * radius and centre that suit the attack, and contacts go to the controller according to the state
 * he is in.
 */
#include "combatants/heroes/assassin/Assassin.h"

#include "combatants/CameraCues.h"
#include "combatants/heroes/assassin/AssassinCtrl.h"
#include "core/defines/EffDefine.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Type.h"

namespace Quoril {
namespace {

/// His hit points and mana until he is given a level.
constexpr float UnlevelledPoints = 1'000'000;
constexpr int FinishingBlow = 3;
// A margin and not an exact match, since a moving hero may step past the point between two
// updates.
constexpr float BlinkStopDistance = 1;

} // namespace

void Assassin::Describe(Engine::Type<Assassin>& type) {
    type.Field("m_RotationAttackRadius", &Assassin::m_RotationAttackRadius);
    type.Field("m_JumpBreakerRadius", &Assassin::m_JumpBreakerRadius);
    type.Field("m_BlinkStabRadius", &Assassin::m_BlinkStabRadius);
}

std::span<const JobHero::Skill> Assassin::Skills() const {
    static constexpr Skill Table[]{
        {SkillID::Blink_Stab, eState::BlinkStab, "DoSkill1"},
        {SkillID::Rotation_Attack, eState::RotationAttack, "DoSkill2"},
        {SkillID::Jump_Breaker, eState::JumpBreaker, "DoSkill3"},
    };
    return Table;
}

void Assassin::Init(int uid) {
    // Both are set before the shared Init, so that it already finds points in place.
    SetStatusBase(BaseStatT::HP, UnlevelledPoints);
    SetStatusBase(BaseStatT::MP, UnlevelledPoints);
    m_JobT = JobType::ASSASSIN;
    JobHero::Init(uid);
    RegistState(eState::RotationAttack, &Assassin::ShowTrails);
    RegistState(eState::JumpBreaker, &Assassin::ShowTrails);
    RegistState(eState::BlinkStab, &Assassin::ShowTrails, &Assassin::BlinkStab_Update);
    // The dash has a handler of its own to follow its way to the enemy, while Rotation Attack and
    // Jump Breaker need nothing beyond the trails.
    RegistState(eState::DashAttack, &Assassin::ShowTrails, &Assassin::RushMoveToAttack_Update);

    RegisterSkillMsg<RotationAttack_MsgData>(SkillID::Rotation_Attack);
    RegisterSkillMsg<JumpBreaker_MsgData>(SkillID::Jump_Breaker);
    RegisterMsgHandler(eCmd::BlinkStab, &Assassin::OnMsg_BlinkStab);
    RegisterMsgHandler(eCmd::DashAttack, &Assassin::OnMsg_DashAttack);
}

void Assassin::Enable(Vec3 pos) {
    JobHero::Enable(pos);
    // Kept because Rotation Attack and Jump Breaker move the collider's centre to zero, while
    // Blink Stab needs this one.
    m_AttackColCenter = m_WeaponCol->Center();
}

// Goes further than the other jobs: his combo and his dash cannot be interrupted by a reaction
// either.
AttackedEffT Assassin::ResearchAttEffType(AttackedEffT src) const {
    return IsInState({eState::Attack, eState::DashAttack}) ? AttackedEffT::None : JobHero::ResearchAttEffType(src);
}

void Assassin::OnMsg_BlinkStab(const BlinkStab_MsgData& data) {
    m_BlinkPos = data.targetPos;
    // The pose takes the target's position in place of one of his own. m_BlinkPos is set first,
    // because BlinkStab_Update measures against it.
    StartSkill(SkillID::Blink_Stab, {data.dir, m_BlinkPos});
}

void Assassin::Attack_Enter(const StateParam& param) {
    JobHero::Attack_Enter(param);
    ShowTrails();
}

// Checked on every update, so speed given by a clip event is taken away again while he is near: at
// a distance of 0.8 he stops, at 1.2 he keeps moving.
void Assassin::BlinkStab_Update() {
    if (Engine::Distance(Position(), m_BlinkPos) <= BlinkStopDistance)
        SetVelocity({});
}

void Assassin::OnAttackOn(int) {
    OpenComboWeapon();
    if (m_CurAttackIdx == FinishingBlow)
        Shake(CameraCues::SmallShake);
}

void Assassin::OnSkillOn(int) {
    // Without an awake controller a contact would have no result, so neither the collider nor the
    // effect is started.
    if (!IsCtrlAwake())
        return;
    switch (m_CurSkillId) {
    case SkillID::Rotation_Attack:
        OpenSkillWeapon({}, m_RotationAttackRadius, Effect::AssassinSkill4, Position());
        return Shake(CameraCues::Jolt);
    case SkillID::Jump_Breaker: return OpenSkillWeapon({}, m_JumpBreakerRadius, Effect::AssassinSkill2, Position());
    case SkillID::Blink_Stab:
        return OpenSkillWeapon(m_AttackColCenter, m_BlinkStabRadius, Effect::AssassinSkill1, m_Weapon->Position());
    default: return;
    }
}

// A friend's effects are public ones, since a battle pools only those of the player's job.
void Assassin::OpenSkillWeapon(Vec3 center, float radius, int effId, Vec3 effPos) {
    m_WeaponCol->SetCenter(center);
    OpenWeapon(radius);
    PlayFacingEff(effId, effPos, EffT::PublicEffect);
}

// A move event outside a skill is dropped, so it cannot replace the speed of a dash.
void Assassin::OnSkillMoveStart(float moveSpeed) {
    if (RunningSkill())
        JobHero::OnSkillMoveStart(moveSpeed);
}

void Assassin::OnEnemyContact(BaseCharacter& enemy) {
    auto* ctrl = AwakeCtrl<AssassinCtrl>();
    if (!ctrl)
        return;
    // DashAttack is not listed, so touching an enemy on the way deals no blow. OnAttackHit also
    // allows the next dash from a run, which is why it belongs to the combo alone.
    switch (m_CurState) {
    case eState::Attack: return ctrl->OnAttackHit(m_CurAttackIdx, enemy);
    case eState::RotationAttack: return ctrl->OnRotationAttackHit(enemy);
    case eState::JumpBreaker: return ctrl->OnJumpBreakerHit(enemy);
    case eState::BlinkStab: return ctrl->OnBlinkStabHit(enemy);
    default: return;
    }
}

} // namespace Quoril
