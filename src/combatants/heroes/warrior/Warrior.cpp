/*
 * Runs the Warrior's states, from the message that starts a skill to the contact that hands a hit
 * to WarriorCtrl. A message handler stores what the skill needs and starts it; the state's enter
 * method resets phases and plays sounds; clip events then open and close the weapon. Sounds and
 * effects play with or without an awake controller, but skill weapons open, and damage is dealt,
 * only with one. Shadow Dance and Power Slash run through several phases, and the phase counters
 * choose the radius, the shake and the blow.
 */
#include "combatants/heroes/warrior/Warrior.h"

#include "combatants/CameraCues.h"
#include "combatants/heroes/warrior/WarriorCtrl.h"
#include "core/defines/HeroDefine.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Type.h"

namespace Quoril {
namespace {

using SkillDefine::PowerSlashId;

constexpr float MoveSpeedStat = 7;
// Compared with m_CurAttackIdx. This blow shakes the camera and is the one that cannot be
// interrupted.
constexpr int FinishingBlow = 3;
/// By phase.
constexpr std::array PowerSlashRadii{1.8f, 2.4f};
// Whirl Wind has no radius here because it opens no weapon; WarriorCtrl tests the distance to each
// monster instead.
constexpr float FatalCircleRadius = 2.5f;

} // namespace

void Warrior::Describe(Engine::Type<Warrior>& type) {
    // The strings are separate from the C++ names, so renaming a member in code leaves the name it
    // is registered under unchanged.
    type.Field("m_ShadowDanceradius", &Warrior::m_ShadowDanceradius);
    type.Method("OnDashAttackOn", &Warrior::OnDashAttackOn);
    type.Method("OnDashAttackEnd", &Warrior::OnDashAttackEnd);
}

std::span<const JobHero::Skill> Warrior::Skills() const {
    // Each row ties a skill to its state, its clip and, except for Whirl Wind, a camera clip. The
    // table is static because the returned span only points into it.
    static constexpr Skill Table[]{
        {PowerSlashId, eState::PowerSlash, "DoSkill1", "Ani_CAM_PowerSlash"},
        {SkillID::Shock_Wave, eState::ShockWave, "DoSkill2", "Ani_CAM_ShockWave"},
        {SkillID::Shadow_Dance, eState::ShadowDance, "DoSkill3", "Ani_CAM_ShadowDance"},
        {SkillID::Fatal_Circle, eState::FatalCircle, "DoSkill4", "Ani_CAM_FatalCircle"},
        {SkillID::Whirl_Wind, eState::WhirlWind, HeroDefine::m_WhirlWindAniName},
    };
    return Table;
}

void Warrior::Init(int uid) {
    // Set before the base's Init, so that the job is already known while that runs.
    m_JobT = JobType::WARRIOR;
    JobHero::Init(uid);
    // The dash borrows the update of the rush towards an attack. Closing the weapons on leaving
    // the state covers a dash that is cut short before its own end event.
    RegistState(eState::DashAttack, &Warrior::DashAttack_Enter, &Warrior::RushMoveToAttack_Update,
                &Warrior::CloseWeapons);
    RegistState(eState::PowerSlash, &Warrior::PowerSlash_Enter);
    RegistState(eState::ShockWave, &Warrior::ShockWave_Enter);
    RegistState(eState::FatalCircle, &Warrior::FatalCircle_Enter);
    RegistState(eState::WhirlWind, &Warrior::WhirlWind_Enter, &Warrior::WhirlWind_Update);
    RegistState(eState::ShadowDance, &Warrior::ShadowDance_Enter);

    RegisterMsgHandler(eCmd::DashAttack, &Warrior::OnMsg_DashAttack);
    // Skills with nothing to store use the generic registration. Fatal Circle and Whirl Wind have
    // handlers of their own, since they must keep a range or a duration first.
    RegisterSkillMsg<PowerSlash_MsgData>(PowerSlashId);
    RegisterSkillMsg<ShockWave_MsgData>(SkillID::Shock_Wave);
    RegisterMsgHandler(eCmd::FatalCircle, &Warrior::OnMsg_FatalCircle);
    RegisterMsgHandler(eCmd::WhirlWind, &Warrior::OnMsg_WhirlWind);
    RegisterMsgHandler(eCmd::ShadowDance, &Warrior::OnMsg_ShadowDance);
}

void Warrior::Enable(Vec3 pos) {
    JobHero::Enable(pos);
    // Comes after the base's Enable, so that this speed is the one that stands.
    SetStatusBase(BaseStatT::MS, MoveSpeedStat);
}

AttackedEffT Warrior::ResearchAttEffType(AttackedEffT src) const {
    // The index counts only together with the Attack state; by itself it may be left over from an
    // earlier combo.
    const bool finishing = m_CurState == eState::Attack && m_CurAttackIdx == FinishingBlow;
    if (finishing || IsInState({eState::DashAttack, eState::RushMoveToAttack}))
        return AttackedEffT::NOR;
    return JobHero::ResearchAttEffType(src);
}

// Phases count from 0: with three clip names, phase 2 is the last. The signed size keeps the
// comparison with an int free of sign conversion.
bool Warrior::IsLastDancePhase(int phase) { return phase + 1 == std::ssize(HeroDefine::m_ShadowDanceAniName); }

// Commands and states

void Warrior::OnMsg_FatalCircle(const FatalCircle_MsgData& data) {
    // Stored before StartSkill, so that the state finds the new range as soon as it begins.
    m_CurSkillRange = data.range;
    StartSkill(SkillID::Fatal_Circle, {data.dir, data.pos});
}

void Warrior::OnMsg_WhirlWind(const WhirlWind_MsgData& data) {
    m_CurSkillTimeMax = data.timeMax;
    // Clears the direction of any earlier movement, so that the whirl starts on the spot until a
    // move command arrives.
    m_MoveDirection = {};
    StartSkill(SkillID::Whirl_Wind, {data.dir, data.pos});
}

void Warrior::Attack_Enter(const StateParam& param) {
    JobHero::Attack_Enter(param);
    SetDust(true);
}

void Warrior::DashAttack_Enter() { PlaySnd(Sound::Rush); }

void Warrior::ShockWave_Enter() {
    PlaySnd(Sound::SkillShockwave);
    PlaySnd(Sound::VoiceWarriorSkill1);
    // Null unless the controller is awake: the sounds above play either way, but the rooting of
    // nearby heroes is left to the side that controls him.
    if (auto* ctrl = AwakeCtrl<WarriorCtrl>())
        ctrl->OnShockWaveStart();
}

void Warrior::FatalCircle_Enter() {
    PlaySnd(Sound::SkillFatalCircle);
    PlaySnd(Sound::VoiceWarriorSkillFatalCircle);
    // The trails run from the wind-up until the clip's slow part begins, where OnSkillSlowStart
    // turns them off.
    SetTrails(true);
    if (auto* ctrl = AwakeCtrl<WarriorCtrl>())
        ctrl->OnFatalCircleStart();
}

void Warrior::WhirlWind_Enter() { Shake(CameraCues::Jolt); }

void Warrior::ShadowDance_Enter() {
    // Reset on entry, not at the end, so that a dance broken off halfway still starts again from
    // its first phase.
    m_ShadowDancePhase = 0;
    PlaySnd(Sound::VoiceWarriorSkill4);
    PlaySnd(Sound::Rush);
}

// Animation events

void Warrior::OnAttackOn(int effId) {
    PlayComboSounds();
    PlayFacingEff(effId, Position());
    OpenComboWeapon();
    if (m_CurAttackIdx == FinishingBlow)
        Shake(CameraCues::SmallShake);
}

void Warrior::OnDashAttackOn() {
    PlaySnd(Engine::Random::Pick(std::array{Sound::VoiceWarriorCombo3, Sound::VoiceWarriorDashAttack}));
    OpenWeapon(HeroDefine::m_DashAttackRadius);
    Shake(CameraCues::SmallShake);
}

void Warrior::OnSkillOn(int effId) {
    Log::Message("OnSkillOn:{}", effId);
    PlayFacingEff(effId, Position());
    // Decides only whether a weapon opens. The sounds, the effect and the shake request below do
    // not depend on it.
    const bool strikes = IsCtrlAwake();
    switch (m_CurSkillId) {
    // The radius follows the phase: 1.8 for the first slash, 2.4 for the second. OnSkillEnd moves
    // the phase on between the two.
    case PowerSlashId:
        PlaySnd(Sound::SkillPowerSlash);
        PlaySnd(Sound::VoiceWarriorSkillSlash);
        if (strikes)
            OpenWeapon(PowerSlashRadii[m_PowerSlashPhase]);
        return Shake(CameraCues::Jolt);
    // This skill strikes with the separate box collider rather than the weapon's sphere.
    case SkillID::Shock_Wave:
        PlaySnd(Sound::SkillFatalCircleAttack);
        PlaySnd(Sound::VoiceWarriorSkillShockwave);
        if (strikes)
            m_BulletWeaponCol->SetEnabled(true);
        return Shake(CameraCues::HeavyShake);
    case SkillID::Fatal_Circle:
        PlaySnd(Sound::SkillFatalCircleAttack);
        if (strikes)
            OpenWeapon(FatalCircleRadius);
        return Shake(CameraCues::HeavyShake);
    case SkillID::Shadow_Dance:
        if (strikes)
            OpenWeapon(m_ShadowDanceradius);
        return Shake(IsLastDancePhase(m_ShadowDancePhase) ? CameraCues::HeavyShake : CameraCues::SmallShake);
    default: return;
    }
}

void Warrior::OnSkillEnd() {
    // Comes first in every case, so that each phase has to open the weapon afresh through
    // OnSkillOn.
    CloseWeapons();
    // With three dance clips, the first two end events move the phase from 0 to 1 and from 1 to 2,
    // and the third ends the skill. Power Slash takes one step, from 0 to 1, and its second end
    // event finishes it.
    if (m_CurState == eState::ShadowDance && !IsLastDancePhase(m_ShadowDancePhase))
        ++m_ShadowDancePhase;
    else if (m_CurState == eState::PowerSlash && m_PowerSlashPhase == 0)
        m_PowerSlashPhase = 1;
    else
        JobHero::OnSkillEnd();
}

void Warrior::OnSkillSlowStart(float animSpeed) {
    JobHero::OnSkillSlowStart(animSpeed);
    if (m_CurState == eState::FatalCircle)
        SetTrails(false);
}

// The other skills stay slow until the next state's clip starts.
void Warrior::OnSkillSlowEnd() {
    if (IsInState({eState::PowerSlash, eState::ShockWave}))
        JobHero::OnSkillSlowEnd();
}

// Contacts

void Warrior::OnEnemyContact(BaseCharacter& enemy) {
    // The combo and the rush are left out, and so is Whirl Wind, whose hit sound comes through
    // OnWhirlWindHit.
    if (IsInState(
            {eState::DashAttack, eState::PowerSlash, eState::ShockWave, eState::FatalCircle, eState::ShadowDance}))
        PlayAttackSnd();
    auto* ctrl = AwakeCtrl<WarriorCtrl>();
    if (!ctrl)
        return;
    switch (m_CurState) {
    // A rush that reaches an enemy counts as the current combo blow, so it shares the combo's
    // index and damage.
    case eState::Attack:
    case eState::RushMoveToAttack: return ctrl->OnAttackHit(m_CurAttackIdx, enemy);
    case eState::DashAttack: return ctrl->OnDashAttackHit(enemy);
    case eState::PowerSlash: return ctrl->OnPowerSlashHit(enemy);
    case eState::ShockWave: return ctrl->OnShockWaveHit(enemy);
    case eState::FatalCircle: return ctrl->OnFatalCircleHit(enemy);
    case eState::ShadowDance: return ctrl->OnShadowDanceHit(m_ShadowDancePhase, enemy);
    default: return;
    }
}

void Warrior::PlayAttackSnd() const {
    PlaySnd(Engine::Random::Pick(std::array{Sound::AxeHit1, Sound::AxeHit2, Sound::AxeHit3}));
}

} // namespace Quoril
