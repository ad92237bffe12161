/*
 * Carries out the Archer's four skills and passes their hits on to her controller. A message
 * stores what the skill needs, such as its time or range, and starts it; the state's handlers and
 * the clip's events then do the rest. Arrow Shower works through the box collider, which opens and
 * closes in pulses, while Exit Shot opens the sphere collider once. Sounds also play without an
 * awake controller, but shots and damage need one.
 */
#include "combatants/heroes/archer/Archer.h"

#include "actors/effects/FxManager.h"
#include "combatants/CameraCues.h"
#include "combatants/heroes/archer/ArcherCtrl.h"
#include "combatants/monsters/MonsterSkill.h"
#include "core/defines/HeroDefine.h"
#include "engine/base/Failure.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Type.h"

namespace Quoril {
namespace {

using Engine::Random;

constexpr int FinishingShot = 3;
constexpr int ShowerEffId = 4;
// Replaces only the x size of the box; its height and depth stay as they are.
constexpr float ShowerWidth = 1.5f;
/// Exit Shot's blast is shown this far ahead, and hits around this point.
constexpr float BlastEffDistance = 2.5f;
constexpr Vec3 BlastCenter{0, 0.53f, 2.7f};

} // namespace

void Archer::Describe(Engine::Type<Archer>& type) {
    type.Field("m_ArrowPos", &Archer::m_ArrowPos);
    type.Field("m_DropBulletSkill", &Archer::m_DropBulletSkill);
    type.Field("m_ArrowShowerSkill", &Archer::m_ArrowShowerSkill);
}

std::span<const JobHero::Skill> Archer::Skills() const {
    // StartSkill searches this table by id and RunningSkill by state, so both must be unique in
    // it.
    static constexpr Skill Table[]{
        {SkillID::Multi_Shot, eState::MultiShot, HeroDefine::m_MultiShotAniName, "Ani_CAM_MultiShot"},
        {SkillID::Arrow_Shower, eState::ArrowShower, HeroDefine::m_ArrowShowerAniName},
        {SkillID::Exit_Shot, eState::ExitShot, HeroDefine::m_ExitShotAniName, "Ani_CAM_ExitShot"},
        {SkillID::Leopard_Tech, eState::LeopardTech, HeroDefine::m_LeopardTechAniName, "Ani_CAM_LeopardTech"},
    };
    return Table;
}

void Archer::OnLoaded() {
    JobHero::OnLoaded();
    if (!m_ArrowPos || !m_DropBulletSkill || !m_ArrowShowerSkill || !GetNode().Get<Engine::RigidBody>())
        throw Engine::Failure("an Archer needs m_ArrowPos, m_DropBulletSkill, m_ArrowShowerSkill and a RigidBody");
}

void Archer::Init(int uid) {
    m_JobT = JobType::ARCHER;
    JobHero::Init(uid);
    // Must be read before the first Exit Shot sets the drag to 0, or ExitShot_Exit would put back
    // 0.
    m_UsualDrag = m_Rigidbody->Drag();
    RegistState(eState::MultiShot, &Archer::MultiShot_Enter);
    RegistState(eState::ArrowShower, &Archer::ArrowShower_Enter, &Archer::ArrowShower_Update,
                &Archer::ArrowShower_Exit);
    RegistState(eState::ExitShot, &Archer::ExitShot_Enter, nullptr, &Archer::ExitShot_Exit);
    RegistState(eState::LeopardTech, &Archer::LeopardTech_Enter);

    // Multi Shot and Leopard Tech need no more than a pose, so the shared helper serves them. The
    // other two also carry a time or a range and have handlers of their own.
    RegisterSkillMsg<MultiShot_MsgData>(SkillID::Multi_Shot);
    RegisterMsgHandler(eCmd::ArrowShower, &Archer::OnMsg_ArrowShower);
    RegisterMsgHandler(eCmd::ArrowShowerTurn, &Archer::OnMsg_ArrowShowerTurn);
    RegisterMsgHandler(eCmd::ExitShot, &Archer::OnMsg_ExitShot);
    RegisterSkillMsg<LeopardTech_MsgData>(SkillID::Leopard_Tech);
}

// Arrow Shower

void Archer::OnMsg_ArrowShower(const ArrowShower_MsgData& data) {
    // Stored before the state starts, because ArrowShower_Update measures the shower against it.
    // Clearing the direction keeps an earlier shower's movement out of this one.
    m_CurSkillTimeMax = data.timeMax;
    m_MoveDirection = {};
    StartSkill(SkillID::Arrow_Shower, {data.dir, data.pos});
}

void Archer::OnMsg_ArrowShowerTurn(const ArrowShowerTurn_MsgData& data) {
    // A turn that arrives after the shower has ended must not move or turn her.
    if (m_CurState != eState::ArrowShower)
        return;
    m_MoveDirection = data.turnDir;
    // Without a turn she faces the message's own direction. A turnDir of (0, 0, 0) therefore gives
    // no movement but keeps a valid facing, while (1, 0, 0) is used for both.
    TakePose({Engine::Normalized(data.turnDir) == Vec3(0) ? data.dir : data.turnDir, data.pos});
    if (m_ArrowShowEff && m_ArrowShowEff->IsActive())
        m_ArrowShowEff->Call("Look", m_Direction);
}

// The effect is shown for everyone, but only the player's own hero widens the box, opens it at
// once and shakes the camera.
void Archer::ArrowShower_Enter() {
    m_ArrowShowEff = PlayFacingEff(ShowerEffId, Position());
    PlaySnd(Sound::VoiceArcherSkill2);
    PlaySnd(Sound::SkillWhirlWind);
    if (!IsPlayerDriven())
        return;
    const Vec3 size = m_BulletWeaponCol->Size();
    m_BulletWeaponCol->SetSize({ShowerWidth, size.y, size.z});
    SetShowerOpen(true);
    Shake(CameraCues::Jolt);
}

// Each pulse flips the box. Once it has been opened on entry, pulse 1 closes it and pulse 2 opens
// it again with an empty list, so one enemy can be hit once in two pulses.
void Archer::ArrowShower_Update(float delta) {
    if (TickStateTimer(delta, m_CurSkillTimeMax)) {
        PlayAnim("BackIdle");
        ChangeState(eState::Idle);
    } else if (TakeStatePulse(m_ArrowShowerSkill->m_DamageRate) && IsCtrlAwake()) {
        SetShowerOpen(!m_BulletWeaponCol->IsEnabled());
    }
}

// Closes the box whichever half of the pulse the shower ends in. The exchange empties the
// reference, so that no later code reaches a stopped effect.
void Archer::ArrowShower_Exit() {
    SetShowerOpen(false);
    FxManager::StopEff(std::exchange(m_ArrowShowEff, nullptr));
}

void Archer::SetShowerOpen(bool open) {
    m_BulletWeaponCol->SetEnabled(open);
    // The list is emptied on opening and not on closing, so a contact reported late is still
    // checked against the enemies already hit.
    if (open)
        m_ShowerAttackedObjs.clear();
}

// Compares the addresses of the nodes, so two enemies of the same kind count separately.
bool Archer::IsShowerAttackedObjs(const Node& enemyObj) const {
    return std::ranges::count(m_ShowerAttackedObjs, &enemyObj, &Ref<Node>::Get) > 0;
}

// The other skills

void Archer::MultiShot_Enter() {
    PlaySnd(Random::Pick(std::array{Sound::VoiceArcherSkill5, Sound::VoiceArcherSkillMultiShot}));
}

void Archer::OnMsg_ExitShot(const ExitShot_MsgData& data) {
    // The range waits here until OnSkillOn uses it as the radius of the blast.
    m_CurSkillRange = data.range;
    StartSkill(SkillID::Exit_Shot, {data.dir, data.pos});
}

void Archer::ExitShot_Enter() {
    m_Rigidbody->SetDrag(0);
    PlaySnd(Random::Pick(std::array{Sound::VoiceArcherSkillExitShot, Sound::VoiceArcherSkill3}));
}

// Tied to leaving the state and not to a clip event, so a leap that is cut short gets its drag
// back too.
void Archer::ExitShot_Exit() { m_Rigidbody->SetDrag(m_UsualDrag); }

void Archer::LeopardTech_Enter() {
    PlaySnd(Random::Pick(std::array{Sound::VoiceArcherSkill4, Sound::VoiceArcherSkillLeopardTech}));
}

// Animation events

void Archer::OnAttackOn(int) {
    PlayComboSounds();
    if (m_CurAttackIdx == FinishingShot)
        Shake(CameraCues::SmallShake);
    if (auto* ctrl = AwakeCtrl<ArcherCtrl>())
        ctrl->OnAttackShoot(m_CurAttackIdx);
}

// The clip event is the same for these skills, so m_CurSkillId decides what it means. Arrow Shower
// falls to the default, as its pulses do the work.
void Archer::OnSkillOn(int effId) {
    auto* ctrl = AwakeCtrl<ArcherCtrl>();
    switch (m_CurSkillId) {
    case SkillID::Multi_Shot:
        PlaySnd(Sound::Combo3);
        if (ctrl)
            ctrl->OnMultiShotShoot();
        return Shake(CameraCues::HeavyShake);
    case SkillID::Exit_Shot:
        PlaySnd(Sound::HeadhunterAttackHit);
        PlayFacingEff(effId, Position() + m_Direction * BlastEffDistance);
        if (!ctrl)
            return;
        // The centre is moved before the weapon opens, so that the blast does not start around the
        // old point.
        m_WeaponCol->SetCenter(BlastCenter);
        OpenWeapon(m_CurSkillRange);
        return Shake(CameraCues::Jolt);
    case SkillID::Leopard_Tech:
        PlaySnd(Sound::SkillCryOfWarrior);
        if (ctrl)
            ctrl->OnExitDropBulletHit();
        return Shake(CameraCues::Jolt);
    default: return;
    }
}

void Archer::OnSkillPlayEff(int effId) {
    if (!RunningSkill())
        return;
    Node* effect = PlayFacingEff(effId, m_CurState == eState::ArrowShower ? Position() : m_ArrowPos->Position());
    // Exit Shot's effect hangs on the bow and so follows her through the leap; the others stay
    // where they appeared.
    if (effect && m_CurState == eState::ExitShot)
        effect->SetParent(m_ArrowPos);
}

void Archer::OnSkillMoveStart(float moveSpeed) {
    if (m_CurState == eState::MultiShot)
        SetDust(true);
    JobHero::OnSkillMoveStart(moveSpeed);
}

void Archer::OnSkillMoveEnd() {
    // Not tied to Multi Shot, because the state may have changed since the dust was raised.
    SetDust(false);
    JobHero::OnSkillMoveEnd();
}

// The sound plays for every contact during the shower, but damage is dealt once per enemy and
// opening. Contacts in states other than these two are ignored.
void Archer::OnEnemyContact(BaseCharacter& enemy) {
    auto* ctrl = AwakeCtrl<ArcherCtrl>();
    if (m_CurState == eState::ArrowShower) {
        PlaySnd(Sound::ArrowHit1);
        if (ctrl && !IsShowerAttackedObjs(enemy.GetNode())) {
            m_ShowerAttackedObjs.emplace_back(&enemy.GetNode());
            ctrl->OnArrowShowerHit(enemy);
        }
    } else if (m_CurState == eState::ExitShot && ctrl) {
        ctrl->OnExitShotHit(enemy);
    }
}

} // namespace Quoril
