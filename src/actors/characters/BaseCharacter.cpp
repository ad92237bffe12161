/*
 * Holds a fighter's stats and carries out the commands and hits that reach it. A stat is read in
 * layers: the stored base value, then a bonus from the options, which in turn take in the running
 * buffs and debuffs at the moment of reading. Enable clears the timed effects and counters for a
 * new use, and UpdateObj ages those effects. Commands to idle or move are dropped for the dead;
 * otherwise they place the character first and change its state last, so that the state's handlers
 * find their data ready.
 */
#include "actors/characters/BaseCharacter.h"

#include "actors/controllers/BaseCtrl.h"
#include "actors/effects/FxManager.h"
#include "actors/pools/CtrlManager.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/DamageAttribute.h"
#include "actors/rules/PlayerHelper.h"
#include "actors/sound/SoundManager.h"
#include "combatants/bullets/BaseBullet.h"
#include "core/defines/GeneralDefine.h"
#include "engine/base/Screen.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "hud/UIManager.h"
#include "hud/counters/GameComboView.h"

namespace Quoril {
namespace {

constexpr float AttackedEffLifeTime = 0.5f;
/// Within this distance of the player's hero, a hit's flash moves to the side of the one struck that faces away from
/// him, so that a crowd's flashes leave him in sight.
constexpr float BesideMyHero = 2.5f;

/// The option that raises a base stat, and the one that joins it when players fight each other.
struct Bonus {
    BaseStatT stat;
    OptT option;
    OptT pvpOption = OptT::None;
};

// Each stat has at most one row, since the lookup stops at the first match. A stat without a row,
// such as HP, gets no bonus and reads as stored.
constexpr std::array<Bonus, 6> Bonuses{{
    {BaseStatT::MPC, OptT::MPA},
    {BaseStatT::MHP, OptT::HPU, OptT::HPU_PVP},
    {BaseStatT::MMP, OptT::MPU},
    {BaseStatT::ATT, OptT::ATTR, OptT::ATTR_PVP},
    {BaseStatT::DEF, OptT::DEFR, OptT::DEFR_PVP},
    {BaseStatT::MS, OptT::MSR},
}};

} // namespace

void BaseCharacter::Describe(Engine::Type<BaseCharacter>& type) {
    type.Field("m_MPoint", &BaseCharacter::m_MPoint);
    type.Field("m_TeamId", &BaseCharacter::m_TeamId);
    type.Field("m_EffTint", &BaseCharacter::m_EffTint);
    type.Method("SetLevel", &BaseCharacter::SetLevel);
    type.Method("SetTeamId", &BaseCharacter::SetTeamId);
}

void BaseCharacter::Init(int uid) {
    BaseActor::Init(uid);
    m_bMute = false;
    if (m_FBX)
        m_FBX->Call("SetParent", GetNode());
    // A template without a capsule is allowed: the body radius then reads as 0 and
    // EnableCapsuleCol does nothing.
    m_CapsuleCol = GetNode().Get<Engine::CapsuleCollider>();
}

// Stats, team and tint are not touched here and carry over from the last use. Bullet numbers start
// at 0 again, so bullet names repeat from one use to the next.
void BaseCharacter::Enable(Vec3 pos) {
    BaseActor::Enable(pos);
    m_BulletUidCount = 0;
    m_AttackedEffTimeMax = 0;
    m_StunTimeMax = 0;
    m_MoveDirection = {};
    m_Buffs.Clear();
    m_Debuffs.Clear();
}

void BaseCharacter::UpdateObj(float delta) {
    BaseActor::UpdateObj(delta);
    m_Buffs.Update(delta);
    m_Debuffs.Update(delta);
}

bool BaseCharacter::IsPossibleAttacked() const { return m_CurState != eState::Sleep && m_CurState != eState::Die; }

// Plain Stiff is not in the list, so a light hit leaves the character able to move or use a skill,
// while CriticalStiff blocks both. Being unable to act does not protect: one that is down or
// stunned still passes IsPossibleAttacked.
bool BaseCharacter::CanAct() const {
    return !IsInState({eState::Sleep, eState::CriticalStiff, eState::Slide, eState::Down, eState::Stun, eState::Die});
}

void BaseCharacter::SetLevel(int level) {
    // The level is stored before the virtual call, so an override that reads GetGrowth already
    // sees the new one.
    SetGrowth(GrowthT::LV, level);
    SetStatusByLevel(level);
}

void BaseCharacter::SetGrowth(GrowthT growthT, int value) {
    if (CheckGrowth(growthT))
        m_Stat.GrowthValues[Index(growthT)] = value;
}

int BaseCharacter::GetGrowth(GrowthT growthT) const {
    return CheckGrowth(growthT) ? m_Stat.GrowthValues[Index(growthT)] : 0;
}

void BaseCharacter::SetStatusBase(BaseStatT baseStatT, float value) {
    if (!CheckStatusBase(baseStatT))
        return;
    m_Stat.BaseValues[Index(baseStatT)] = value;
    // Raised after the store, so a listener that reads the stat back gets the new value. It is
    // raised even if the value is the same as before; SetStatusOption raises nothing, although an
    // option can shift the result of GetStatusBase.
    StatusChanged.Raise(*this, baseStatT);
}

float BaseCharacter::GetStatusBaseOrg(BaseStatT baseType) const {
    return CheckStatusBase(baseType) ? m_Stat.BaseValues[Index(baseType)] : 0;
}

float BaseCharacter::GetStatusBase(BaseStatT baseType) const {
    float stored = GetStatusBaseOrg(baseType);
    // Slowing is taken off before the percentage and stops at 0, so a strong slow cannot turn the
    // speed negative and make the character run backwards.
    if (baseType == BaseStatT::MS)
        stored = std::max(stored - m_Debuffs.SpeedTaken(), 0.0f);
    const float bonus = GetStatusBaseP(baseType, PlayerHelper::IsPvPMode());
    // With ATT stored as 200, ATTR at 15 and ATTR_PVP at 10, a fight between players gives 200 +
    // 200 * 0.25 = 250, any other 230. MPC adds its bonus as it is: 100 stored and 5 from MPA make
    // 105.
    return stored + (baseType == BaseStatT::MPC ? bonus : stored * (bonus / 100));
}

float BaseCharacter::GetStatusBaseP(BaseStatT baseType, bool addPvp) const {
    const auto bonus = std::ranges::find(Bonuses, baseType, &Bonus::stat);
    if (bonus == Bonuses.end())
        return 0;
    return GetStatusOption(bonus->option) + (addPvp ? GetStatusOption(bonus->pvpOption) : 0);
}

void BaseCharacter::SetStatusOption(OptT optT, float value) {
    if (CheckStatusOption(optT))
        m_Stat.OptValues[Index(optT)] = value;
}

// Buffs and debuffs are added to the result and never written into m_Stat, so nothing has to be
// undone when one runs out.
float BaseCharacter::GetStatusOption(OptT optionType) const {
    if (!CheckStatusOption(optionType))
        return 0;
    const float stored = m_Stat.OptValues[Index(optionType)];
    switch (optionType) {
    case OptT::ATTR: return stored + GetBuffValue(BuffType::ATT_UP);
    case OptT::ASR: return stored + GetBuffValue(BuffType::AS_UP);
    case OptT::DEFR: return stored + GetBuffValue(BuffType::DEF_UP) + GetDeBuffValue(DeBuffT::CS);
    case OptT::MSR: return stored + GetDeBuffValue(DeBuffT::IC);
    default: return stored;
    }
}

void BaseCharacter::GetDmgAttT(DmgAttT& outDmgAttT, float& outValue) const {
    // The order of DamageAttributes is the priority: the first attribute with a chance above 0
    // wins, even if a later one has a higher chance. The loop writes to both outputs as it goes,
    // so they must be reset to Nm and 0 when none qualifies.
    for (const DamageAttribute& attribute : DamageAttributes) {
        outDmgAttT = attribute.type;
        outValue = GetStatusOption(attribute.chance);
        if (outValue > 0)
            return;
    }
    outDmgAttT = DmgAttT::Nm;
    outValue = 0;
}

void BaseCharacter::PlayAttackedEff(Vec3, int effId, EffT efft) {
    Node* effect =
        m_MPoint ? FxManager::PlayEff(effId, m_MPoint->Position(), m_Direction, AttackedEffLifeTime, efft) : nullptr;
    if (!effect)
        return;
    // The effect is attached first, because the local rotation set next is relative to the new
    // parent. The last step moves it one body radius away from the hero, or leaves it at m_MPoint
    // when AwayFromMyHero gives zero.
    effect->SetParent(m_MPoint);
    effect->SetLocalRotation({});
    effect->SetPosition(m_MPoint->Position() + AwayFromMyHero() * GetBodyRadius());
}

Vec3 BaseCharacter::AwayFromMyHero() const {
    const Node* hero = ObjectManager::m_MyHero;
    if (!hero || hero == &GetNode())
        return Vec3(0);
    const Vec3 away = Engine::Flat(Position() - hero->Position());
    const float distance = glm::length(away);
    // From a hero at the origin, a character at (1.2, 0, 1.6) is 2 away and gets (0.6, 0, 0.8).
    // The lower limit avoids dividing by zero when both stand on the same spot.
    return distance > 1e-3f && distance < BesideMyHero ? away / distance : Vec3(0);
}

void BaseCharacter::SelfDamage(float, float, int effId, int) { PlayAttackedEff(Position(), effId, EffT::PublicEffect); }

float BaseCharacter::GetBodyRadius() const { return m_CapsuleCol ? m_CapsuleCol->Radius() : 0; }

void BaseCharacter::EnableCapsuleCol(bool flag) {
    if (m_CapsuleCol)
        m_CapsuleCol->SetEnabled(flag);
}

Vec3 BaseCharacter::GetScreenPos() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    const Vec3 point = camera ? camera->WorldToScreen(Position()) : Vec3(0);
    // A point behind the camera at (300, 200, -4) becomes (-300, -200, -4). Without a main camera
    // the result is zero, which IsInnerCameraFrustum counts as on screen.
    return point.z > 0 ? point : Vec3(-point.x, -point.y, point.z);
}

bool BaseCharacter::IsInnerCameraFrustum() const {
    const float x = GetScreenPos().x;
    return x >= 0 && x <= Engine::Screen::Width();
}

void BaseCharacter::PlaySnd(int sndId) const { SoundManager::PlaySnd(sndId, GetNode()); }

Node* BaseCharacter::PlayEff(int effId, Vec3 position) const {
    return FxManager::PlayEff(effId, position, m_Direction);
}

void BaseCharacter::CountCombo(const Attacked_MsgData& hit) {
    if (UIManager::m_ComboView && PlayerHelper::IsMyHero(hit.sender))
        UIManager::m_ComboView->OnEnemyHit();
}

// Poison and fire carry the hit's total, but ice carries a fixed rate and ignores it. Other
// attributes start no debuff. A forceDebuffTime of 3 is used as it is; 0 falls back to the usual
// time of that debuff.
void BaseCharacter::AddDebuffOf(const Attacked_MsgData& hit, float total) {
    using namespace GeneralDefine;
    const float time = hit.forceDebuffTime;
    switch (hit.attType) {
    case DmgAttT::PS: return AddDebuff(DeBuffT::PS, TimeOr(time, m_PoisionDebuffTime), total);
    case DmgAttT::IC: return AddDebuff(DeBuffT::IC, TimeOr(time, m_IceDebuffTime), m_IceDebuffRate);
    case DmgAttT::FR: return AddDebuff(DeBuffT::FR, TimeOr(time, m_FireDebuffTime), total);
    default: return;
    }
}

bool BaseCharacter::IsOutOfHp() const {
    const float hp = GetStatusBase(BaseStatT::HP);
    // Hit points that are NaN or infinite count as used up. That test comes first, so WholePoints
    // gets finite values only.
    return !std::isfinite(hp) || WholePoints(hp) <= 0;
}

void BaseCharacter::FireBullet(const MsgFields::Shot& shot, Vec3 pos, Vec3 dir, bool awake, float dropDelay,
                               float scale) {
    fmt::memory_buffer name;
    // The number is used up even if no bullet can be issued, so the sequence may have gaps. The
    // buffer is not null-terminated, which is why its size is passed along.
    fmt::format_to(std::back_inserter(name), "{}_Bullet_{}", m_Name, GetBulletUid());
    BaseBullet* bullet = ObjectManager::IssueBullet(shot.bulletId, {name.data(), name.size()});
    if (!bullet)
        return;
    BaseCtrl* ctrl = CtrlManager::IssueBulletCtrl(*bullet);
    // Without a controller the bullet goes straight back to the pool; otherwise it would stay
    // issued with nobody to return it.
    if (!ctrl)
        return ObjectManager::PayBackBullet(shot.bulletId, *bullet);
    ctrl->SetAwake(awake);

    bullet->Shoot(m_TeamId, m_Name, pos, dir, shot.damageRate, dropDelay);
    bullet->SetScale(scale);
    bullet->SetAttackedEffTime(shot.attackedEffTime);
    bullet->SetAttackerType(shot.attackerType);
    bullet->SetAttackerSkillId(shot.attackerSkillId);
    bullet->SetEffTint(m_EffTint);
    if (shot.forceDmgAttType != DmgAttT::None)
        bullet->SetForceDmgInfo(shot.forceDmgAttType, shot.forceDmgAddRate, shot.forceDebuffTime);
}

bool BaseCharacter::TakePose(const MsgFields::Pose& pose) {
    if (IsDead())
        return false;
    PlaceAt(pose.pos);
    Look(pose.dir);
    return true;
}

void BaseCharacter::OnMsg_Idle(const Idle_MsgData& data) {
    if (TakePose(data))
        ChangeState(eState::Idle);
}

void BaseCharacter::OnMsg_MoveTo(const MoveTo_MsgData& data) { HeadFor(data, eState::MoveTo); }

void BaseCharacter::HeadFor(const MsgFields::MoveTo& way, int state) {
    if (IsDead())
        return;
    PlaceAt(way.pos);
    Turn(way.targetPos, TurnTime);
    // Stored before the state changes, because the updates of the moving states measure their way
    // to this point.
    m_MoveToPos = way.targetPos;
    ChangeState(state);
}

// The time is set before the state because Reaction_Update measures against it. Unlike HeadFor,
// this does not test for death and leaves that to the caller.
void BaseCharacter::Flinch(int state, float time, Vec3 forceOrigin, Vec3 force) {
    m_AttackedEffTimeMax = time;
    Turn(forceOrigin, FlinchTurnTime);
    ChangeState(state, {.vValue = force});
}

void BaseCharacter::IdleAfter(float seconds, float delta) {
    if (TickStateTimer(delta, seconds))
        ChangeState(eState::Idle);
}

void BaseCharacter::Stun_Exit() {
    // The effect may have ended by itself and be marking somebody else by now.
    if (Node* mark = std::exchange(m_StunEff, nullptr); mark && mark->IsBelow(GetNode()))
        FxManager::StopEff(mark);
}

} // namespace Quoril
