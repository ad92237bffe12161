// A hero's life and its states. Its answers to messages are in BaseHeroMessages.cpp, its stats in BaseHeroStats.cpp.
#include "actors/characters/BaseHero.h"

#include "actors/controllers/BaseAICtrl.h"
#include "actors/effects/FxManager.h"
#include "actors/items/BaseParts.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "actors/rules/PlayerHelper.h"
#include "actors/sound/SoundManager.h"
#include "combatants/heroes/HeroBlur.h"
#include "combatants/heroes/HeroCtrl.h"
#include "core/defines/HeroDefine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Type.h"
#include "hud/UIHelper.h"

namespace Quoril {
namespace {

// Idle_Enter puts the centre of the melee sphere back here, so a centre set during an attack does
// not carry over into the next one.
constexpr Vec3 WeaponRestCenter{0, 0.5f, 0.4f};
// Stun_Update uses this fixed length for a hero, not m_StunTimeMax.
constexpr float StunTime = 6;
/// How long a fallen hero lies before a friend leaves, or the death view opens.
constexpr float FallenTime = 2;
// Far larger than ArrivalDistance, so that a dash ends in front of its goal and not on top of it.
constexpr float DashStopDistance = 1.2f;
constexpr float QteHurtForce = 10;
/// The Wizard's rush is a blink between these two of its effects.
constexpr int WizardVanishEff = 4, WizardAppearEff = 5;

} // namespace

void BaseHero::Describe(Engine::Type<BaseHero>& type) {
    type.Field("rac", &BaseHero::rac);
    type.Field("m_MoveSpeed", &BaseHero::m_MoveSpeed);
    type.Field("m_RushSpeed", &BaseHero::m_RushSpeed);
    type.Field("m_RushTime", &BaseHero::m_RushTime);
    type.Field("m_AutoAttackRange", &BaseHero::m_AutoAttackRange);
    type.Field("m_Weapon", &BaseHero::m_Weapon);
    type.Field("m_BulletWeapon", &BaseHero::m_BulletWeapon);
    type.Field("m_DustObj", &BaseHero::m_DustObj);
    type.Field("m_TrailEffs", &BaseHero::m_TrailEffs);
    type.Field("m_DummyNode", &BaseHero::m_DummyNode);

    // Animation events find these methods by the registered strings. A name changed here alone no
    // longer matches the clips that call it.
    type.Method("OnAttackStart", &BaseHero::OnAttackStart);
    type.Method("OnAttackMoveStart", &BaseHero::OnAttackMoveStart);
    type.Method("OnAttackMoveEnd", &BaseHero::OnAttackMoveEnd);
    type.Method("OnAttackEnd", &BaseHero::OnAttackEnd);
    type.Method("OnWakeEnd", &BaseHero::OnWakeEnd);
    type.Method("OnSkillEnd", &BaseHero::OnSkillEnd);
    type.Method("OnSkillPlayEff", &BaseHero::OnSkillPlayEff);
    type.Method("OnRunLeft", &BaseHero::OnRunLeft);
    type.Method("OnRunRight", &BaseHero::OnRunRight);
    type.Method("OnBlurOn", &BaseHero::OnBlurOn);
    type.Method("OnBlurOff", &BaseHero::OnBlurOff);
    type.Method("HeroQteTrigger", &BaseHero::HeroQteTrigger);
}

BaseHero::BaseHero() = default;

BaseHero::~BaseHero() = default;

void BaseHero::Init(int uid) {
    BaseCharacter::Init(uid);
    m_ObjType = ObjType::HERO;
    // Each of these parts may be missing from the template and is then null, so its users test it
    // first.
    m_WeaponCol = m_Weapon ? m_Weapon->Get<Engine::SphereCollider>() : nullptr;
    m_BulletWeaponCol = m_BulletWeapon ? m_BulletWeapon->Get<Engine::BoxCollider>() : nullptr;
    m_DustEff = m_DustObj ? m_DustObj->GetBelow<Engine::ParticleSystem>() : nullptr;
    hb = m_FBX ? m_FBX->GetBelow<HeroBlur>() : nullptr;
    // Both lists get their full length here, filled with empty entries, so that a ChEquipT can
    // serve as an index before anything is equipped.
    m_Parts.assign(Index(ChEquipT::Max), {});
    m_CostumeParts.assign(Index(ChEquipT::MAX_COSTUME), {});
    InitSkillInfo();
    RegistStates();
    RegisterMsgHandlers();
}

// The handlers are given in the order enter, update, exit. Attack, Idle and the Qte states name
// virtual methods, so a job's override is called without being registered again. A state without
// an update, such as Rebirth, does not end by itself: it waits for an animation event or a
// message. Stun borrows Sleep_Enter, which just stops the hero and its blur.
void BaseHero::RegistStates() {
    using H = BaseHero;
    RegistState(eState::Sleep, &H::Sleep_Enter);
    RegistState(eState::Idle, &H::Idle_Enter, nullptr, &H::Idle_Exit);
    RegistState(eState::Move, &H::Move_Enter, &H::Move_Update, &H::Move_Exit);
    RegistState(eState::MoveTo, &H::Run_Enter, &H::MoveTo_Update, &H::Move_Exit);
    RegistState(eState::RushMoveToAttack, &H::RushMoveToAttack_Enter, &H::RushMoveToAttack_Update, &H::Attack_Exit);
    RegistState(eState::CriticalStiff, &H::Stiff_Enter, &H::Reaction_Update);
    RegistState(eState::Stiff, &H::Stiff_Enter, &H::Reaction_Update);
    RegistState(eState::Slide, &H::Slide_Enter, &H::Reaction_Update);
    RegistState(eState::Down, &H::Down_Enter, &H::Down_Update);
    RegistState(eState::StunSlide, &H::StunSlide_Enter, &H::StunSlide_Update);
    RegistState(eState::Stun, &H::Sleep_Enter, &H::Stun_Update, &H::Stun_Exit);
    RegistState(eState::Die, &H::Die_Enter, &H::Die_Update);
    RegistState(eState::Rush, &H::Rush_Enter, &H::Rush_Update, &H::Rush_Exit);
    RegistState(eState::QteA, &H::QteA_Enter);
    RegistState(eState::QteB, &H::QteB_Enter);
    RegistState(eState::QteC, &H::QteC_Enter);
    RegistState(eState::QteD, &H::QteD_Enter);
    RegistState(eState::QteHurt, &H::Qte_Hurt);
    RegistState(eState::Rebirth, &H::Rebirth_Enter);
    RegistState(eState::Attack, &H::Attack_Enter, &H::Attack_Update, &H::Attack_Exit);
    RegistState(eState::Win, &H::Win_Enter);
}

void BaseHero::Enable(Vec3 pos) {
    BaseCharacter::Enable(pos);
    m_IronTime = 0;
    m_AccumAttackedRate = 0;
    // The Wizard's rush hides the model, so a hero that was taken out of use in the middle of one
    // would otherwise come back unseen.
    ShowModel(true);
}

void BaseHero::UpdateObj(float delta) {
    BaseCharacter::UpdateObj(delta);
    m_IronTime = std::max(m_IronTime - delta, 0.0f);
    // Runs for the player's own hero alone, and pauses while a skill state is on.
    if (PlayerHelper::IsMyHero(m_Name) && !IsSkillState())
        UpdateMPA(delta);
}

// What the hero may do

bool BaseHero::IsPossibleAttacked() const {
    // The time left after a rebirth is tested apart from the Rebirth state because it can outlast
    // it: the hero may already be running again and still be out of reach.
    return m_IronTime <= 0 && !PlayerHelper::IsStageClear() && !IsInState({eState::Rush, eState::Rebirth}) &&
           BaseCharacter::IsPossibleAttacked();
}

bool BaseHero::IsPossibleMoveTo() const {
    return !IsInState({eState::Rush, eState::Rebirth, eState::Attack}) && BaseCharacter::IsPossibleMoveTo();
}

bool BaseHero::IsPossibleSkill() const {
    return !IsInState({eState::Rush, eState::Rebirth}) && BaseCharacter::IsPossibleSkill();
}

bool BaseHero::IsPossibleRush() const {
    // Unlike the two checks above, this lists what is allowed. A rush can break off an attack or
    // escape from Stiff and Slide, but not from CriticalStiff, Down or a stun; a state added later
    // is excluded until it is named here.
    return IsInState({eState::Idle, eState::Move, eState::MoveTo, eState::Stiff, eState::Slide, eState::Attack});
}

// A rushing hero is missed altogether. One already lying down takes a further knockdown as a
// normal hit, so the fall does not start over.
AttackedEffT BaseHero::ResearchAttEffType(AttackedEffT src) const {
    if (m_CurState == eState::Rush)
        return AttackedEffT::None;
    return m_CurState == eState::Down && src == AttackedEffT::DWN ? AttackedEffT::NOR : src;
}

void BaseHero::SetAutoPlay(bool flag) {
    if (m_AiCtrl)
        m_AiCtrl->SetAwake(flag);
}

bool BaseHero::IsSpawnedTeamObj() const { return m_Ctrl && m_Ctrl->IsSpawnedTeamObj(); }

// Animation events

void BaseHero::OnAttackStart() {
    // The flag belongs to HeroCtrl. Under another kind of controller the cast gives null and the
    // event has no effect.
    if (auto* ctrl = dynamic_cast<HeroCtrl*>(GetCtrl()))
        ctrl->IsTrigNextAttack = true;
}

void BaseHero::OnAttackMoveStart() {
    // Requires m_CurAttackIdx to be a valid column of the job's row, since it is not checked here.
    // The speed holds until OnAttackMoveEnd or a state sets another.
    SetVelocity(m_Direction * HeroDefine::m_AttackMoveSpeeds[Index(m_JobT)][m_CurAttackIdx]);
}

void BaseHero::OnAttackEnd() {
    // The event of a clip may still arrive after a fatal blow, and must not bring the dead hero
    // back to Idle.
    if (!IsDead())
        ChangeState(eState::Idle);
}

void BaseHero::OnSkillEnd() { OnAttackEnd(); }

void BaseHero::OnSkillPlayEff(int effid) { FxManager::PlayEff(effid, Position(), m_Direction, 0, EffT::HeroEffect); }

void BaseHero::OnRunLeft() {
    if (!m_bMute)
        PlaySnd(Sound::RunLeft);
}

void BaseHero::OnRunRight() {
    if (!m_bMute)
        PlaySnd(Sound::RunRight);
}

// The parts of the template

void BaseHero::UseBattleAnimator() {
    if (animator && rac)
        animator->SetController(rac);
}

void BaseHero::ShowModel(bool shown) {
    if (m_FBX)
        m_FBX->SetActive(shown);
}

void BaseHero::SetBlur(bool on) {
    if (hb)
        hb->SetEnabled(on);
}

void BaseHero::SetDust(bool on) {
    if (m_DustEff && !on)
        m_DustEff->Stop();
    else if (m_DustEff && !m_DustEff->IsPlaying())
        m_DustEff->Play();
}

void BaseHero::SetTrails(bool on) {
    for (Node* trail : m_TrailEffs)
        if (trail)
            trail->SetActive(on);
}

// Called both on leaving an attack and on entering Idle, so a blow that is cut short by a hit does
// not leave a collider open that goes on striking.
void BaseHero::CloseWeapons() {
    if (m_WeaponCol)
        m_WeaponCol->SetEnabled(false);
    if (m_BulletWeaponCol)
        m_BulletWeaponCol->SetEnabled(false);
}

void BaseHero::SetGroundVelocity(Vec3 velocity) { SetVelocity({velocity.x, GetVelocity().y, velocity.z}); }

// States

void BaseHero::Sleep_Enter() {
    SetBlur(false);
    SetVelocity({});
}

// Idle can follow nearly any state, so it resets everything those may have left on, instead of
// relying on their exit handlers. The velocity is cleared in full, including the vertical part.
void BaseHero::Idle_Enter(const StateParam&) {
    SetBlur(false);
    SetPose(StandingPose);
    SetDust(false);
    SetVelocity({});
    CloseWeapons();
    if (m_WeaponCol)
        m_WeaponCol->SetCenter(WeaponRestCenter);
    SetTrails(false);
}

void BaseHero::Run_Enter() {
    SetBlur(false);
    SetPose(RunningPose);
    SetDust(true);
}

void BaseHero::Move_Enter() {
    Run_Enter();
    // The controller's turn in a frame comes after the hero's, so waiting for the update would lag the stick.
    Move_Update();
}

// The direction is read again on each update, so a new one takes effect without entering the state
// anew.
void BaseHero::Move_Update() { SetGroundVelocity(m_MoveDirection * m_MoveSpeed); }

void BaseHero::MoveTo_Update() {
    // The way is worked out afresh each time, which corrects for being pushed aside. With (6, 0,
    // 8) to go and a speed of 5, the length is 10 and the ground velocity (3, 4). Height counts
    // toward the distance, though the vertical speed is left as it was. The arrival test also
    // keeps a zero vector from being normalized.
    const Vec3 way = m_MoveToPos - Position();
    if (Engine::Length(way) <= ArrivalDistance)
        ChangeState(eState::Idle);
    else
        SetGroundVelocity(Engine::Normalized(way) * m_MoveSpeed);
}

void BaseHero::RushMoveToAttack_Enter() {
    Log::Message("Rush Move To Enter");
    // OnAttackMoveStart looks up its speed by this index, so the dash gets its own entry instead
    // of that of the last combo step.
    m_CurAttackIdx = HeroDefine::DashAttackIndex;
    PlayAnim(HeroDefine::m_DashAttackAniName);
}

void BaseHero::RushMoveToAttack_Update() {
    // This halts the movement and nothing more: the state lasts until the clip's end event or
    // another state change.
    if (Engine::Distance(Position(), m_MoveToPos) <= DashStopDistance)
        SetVelocity({});
}

void BaseHero::Attack_Enter(const StateParam&) { SetBlur(false); }

void BaseHero::Attack_Exit() {
    SetDust(false);
    CloseWeapons();
}

void BaseHero::Stiff_Enter() { PlayAnim(HeroDefine::m_AttackedAniName); }

void BaseHero::Slide_Enter(const StateParam& param) {
    // The force handed to Flinch arrives here and is used directly as the velocity.
    SetVelocity(param.vValue);
    Stiff_Enter();
}

void BaseHero::Down_Enter(const StateParam& param) {
    SetDust(false);
    SetVelocity(param.vValue);
    PlayAnim(HeroDefine::m_DownAniName);
}

// Only the slide ends here: the hero stays down until its clip has got it up again.
void BaseHero::Down_Update(float delta) {
    if (TickStateTimer(delta, m_AttackedEffTimeMax)) {
        m_StateTimer = 0;
        SetVelocity({});
    }
}

void BaseHero::StunSlide_Enter(const StateParam& param) {
    SetBlur(false);
    Slide_Enter(param);
}

void BaseHero::StunSlide_Update(float delta) {
    // The slide has a fixed length and leads into Stun, where other hit reactions return to Idle.
    if (TickStateTimer(delta, HeroDefine::m_StunSlideTimeMax))
        ChangeState(eState::Stun);
}

void BaseHero::Stun_Update(float delta) { IdleAfter(StunTime, delta); }

void BaseHero::Die_Enter() {
    PlaySnd(Engine::Random::Pick(HeroDefine::m_DieVocIds[Index(m_JobT)]));
    PlayAnim(HeroDefine::m_DieAniName);
    SetDust(false);
    // The death of a friend who was called in is not reported here but in Die_Update, once the
    // body has lain for a while.
    if (!IsSpawnedTeamObj())
        PlayerHelper::OnDeadHero(*this);
}

void BaseHero::Die_Update(float delta) {
    // The timer comes first in the condition and so runs for all heroes, but only a called friend
    // acts on it. The friend is reported before going to Sleep; any other hero stays in Die until
    // something else, such as a rebirth, takes it out.
    if (TickStateTimer(delta, FallenTime) && IsSpawnedTeamObj()) {
        PlayerHelper::OnDeadSpawnedHero(*this);
        ChangeState(eState::Sleep);
    }
}

Engine::Routine BaseHero::Ready_DeadUI() {
    co_await Engine::Seconds(FallenTime);
    // Tested after the wait, so what counts is whose hero this is when the view would open.
    if (PlayerHelper::IsMyHero(m_Name))
        UIHelper::ShowDeadUI();
}

void BaseHero::Rush_Enter() {
    PlaySnd(HeroDefine::m_RushSndIds[Index(m_JobT)]);
    PlaySnd(HeroDefine::m_RushVocIds[Index(m_JobT)]);
    PlayAnim(HeroDefine::m_RushAniName);
    SetDust(true);
    // The velocity is set once, from the direction held on entry. With the default values a full
    // direction gives 5 * 8 = 40 units per second, about 20 units over the 0.5 seconds of the
    // rush. A zero direction makes the hero rush on the spot.
    SetGroundVelocity(m_MoveDirection * m_MoveSpeed * m_RushSpeed);
    Log::Message("Rush Enter state time:{}", m_StateTimer);
    if (m_JobT == JobType::WIZARD) {
        OnSkillPlayEff(WizardVanishEff);
        ShowModel(false);
    }
}

void BaseHero::Rush_Update(float delta) {
    if (TickStateTimer(delta, m_RushTime)) {
        Log::Message("state time:{}", m_StateTimer);
        ChangeState(eState::Idle);
    }
}

// Done on exit and not when the timer runs out, so a rush broken off by another state also brings
// the Wizard back. The effect plays at the hero's position at that moment, where the blink ends.
void BaseHero::Rush_Exit() {
    if (m_JobT == JobType::WIZARD) {
        ShowModel(true);
        OnSkillPlayEff(WizardAppearEff);
    }
}

void BaseHero::Rebirth_Enter() {
    SetMaxHpMpForRebirth();
    PlaySnd(Sound::Rebirth);
    // The countdown runs on in UpdateObj whatever state follows, while Rebirth itself ends with
    // OnWakeEnd.
    m_IronTime = HeroDefine::m_IronTimeMax;
    PlayAnim(HeroDefine::m_WakeAniName);
}

void BaseHero::Win_Enter() {
    SetDust(false);
    Look(-Engine::Axis::Forward);
    PlayAnim(HeroDefine::m_WinAniName);
    SoundManager::PlayHeroWinSnd(m_JobT);
}

// The hero sends the hit to itself, so the knockdown takes the same path as one from an enemy. The
// damage rate is 0 because just the fall is wanted, and QteHurt has no update of its own: the
// reaction to this message is what leads out of it.
void BaseHero::Qte_Hurt(const StateParam&) {
    SendObjMsgHelper::SendMsg_Attacked(*this, *this,
                                       {.forceScalar = QteHurtForce,
                                        .damageRate = 0,
                                        .attEffType = AttackedEffT::DWN,
                                        .attackerType = AttackerT::HeroAttack});
}

} // namespace Quoril
