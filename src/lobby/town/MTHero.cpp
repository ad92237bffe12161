/*
 * Adds a standing and a moving state to the base character and switches between them on idle and
 * move commands. A move command stores a direction whose length is the stick's tilt, and the
 * moving state spends it in its update. The tilt also decides between walking and running, for the
 * pose as well as the speed.
 */
#include "lobby/town/MTHero.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Type.h"

namespace Quoril {

using Engine::Time;

namespace {

constexpr int WalkingPose = 1;
/// The tilt of the stick from which the avatar runs.
constexpr float RunningTilt = 0.6f;
/// A command given for a place nearer than this counts as given for where the avatar stands.
constexpr float SamePlace = 0.01f;
constexpr double FidgetInterval = 10;
constexpr std::array Fidgets{"Free1", "Free2", "Free3"};

} // namespace

void MTHero::Describe(Engine::Type<MTHero>& type) {
    type.Field("rac", &MTHero::rac);
    type.Field("m_DustObj", &MTHero::m_DustObj);
    type.Field("m_walkSpeed", &MTHero::m_walkSpeed);
    type.Field("m_RunSpeed", &MTHero::m_RunSpeed);
    type.Field("m_TextPoint", &MTHero::m_TextPoint);
}

// Must run before Enable, which enters Idle_MT, a state registered here. Dust and character
// controller may be missing; the states check for both.
void MTHero::Init(int uid) {
    BaseCharacter::Init(uid);
    m_DustEff = m_DustObj ? m_DustObj->GetBelow<Engine::ParticleSystem>() : nullptr;
    m_CharaController = GetNode().Get<Engine::CharacterController>();

    RegistState(eState::Idle_MT, &MTHero::Idle_MT_Enter, &MTHero::Idle_MT_Update, &MTHero::Idle_MT_Exit);
    RegistState(eState::Move_MT, &MTHero::Move_MT_Enter, &MTHero::Move_MT_Update, &MTHero::Move_MT_Exit);
    RegisterMsgHandler(eCmd::Idle, &MTHero::OnMsg_TownIdle);
    RegisterMsgHandler(eCmd::Move, &MTHero::OnMsg_TownMove);
}

void MTHero::Enable(Vec3 pos) {
    if (animator)
        animator->SetController(rac);
    BaseCharacter::Enable(pos);
    ChangeState(eState::Idle_MT);
}

void MTHero::OnMsg_TownIdle(const Idle_MsgData& data) {
    if (TakePose(data))
        ChangeState(eState::Idle_MT);
}

// A command given for where the avatar stands is followed along its dir; otherwise the avatar
// heads for the given place and takes just the speed from dir. With pos 3 units away along x and a
// dir of length 0.8, the direction becomes 0.8 along x.
void MTHero::OnMsg_TownMove(const Move_MsgData& data) {
    const Vec3 dir = data.dir;
    const Vec3 pos = data.pos;
    const Vec3 offset = pos - Position();
    if (Engine::Length(offset) < SamePlace) {
        Look(dir);
        m_MoveDirection = dir;
    } else {
        Turn(pos, TurnTime);
        m_MoveDirection = Engine::Normalized(offset) * Engine::Length(dir);
    }
    // Comes after the direction is set, because Move_MT_Enter picks the pose by it.
    ChangeState(eState::Move_MT);
}

void MTHero::Idle_MT_Enter() {
    m_IdleStartTime = Time::Now();
    SetPose(StandingPose);
    if (m_DustEff)
        m_DustEff->Stop();
}

void MTHero::Idle_MT_Update() {
    // Leaving the state clears the clock, so time spent walking does not count towards a fidget.
    if (!m_IdleStartTime || Time::Now() - *m_IdleStartTime <= FidgetInterval)
        return;
    PlayAnim(Engine::Random::Pick(Fidgets));
    m_IdleStartTime = Time::Now();
}

void MTHero::Move_MT_Enter() {
    SetPose(IsAskedToRun() ? RunningPose : WalkingPose);
    if (m_DustEff && !m_DustEff->IsPlaying())
        m_DustEff->Play();
}

void MTHero::Move_MT_Update() {
    // Tilt scales the speed within each gait: by default 0.5 walks at 1.5 units a second and 0.8
    // runs at 4.8.
    if (m_CharaController)
        m_CharaController->SimpleMove(m_MoveDirection * (IsAskedToRun() ? m_RunSpeed : m_walkSpeed));
    // One command lasts one update; without this the avatar would go on in the last direction when
    // commands stop.
    m_MoveDirection = {};
}

bool MTHero::IsAskedToRun() const { return Engine::Length(m_MoveDirection) >= RunningTilt; }

void RigidbodyDisabler::Describe(Engine::Type<RigidbodyDisabler>& type) {
    type.Method("DisablePhysics", &RigidbodyDisabler::DisablePhysics);
}

void RigidbodyDisabler::DisablePhysics(MTHero& hero) {
    // Physics never turns a body, so only its height is left to freeze.
    if (auto* body = hero.GetNode().Get<Engine::RigidBody>()) {
        // Without gravity and with its height frozen, the body leaves height to the character
        // controller.
        body->SetUseGravity(false);
        body->SetFrozenAxes({false, true, false});
    }
}

} // namespace Quoril
