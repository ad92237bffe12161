/*
 * Runs one shot of a pooled bullet from launch to its return to the pool. Shoot resets the bullet
 * through Enable, then sets it off at once or leaves that to UpdateDrop when there is a delay.
 * From then on UpdateObj counts the distance and Pierce counts the hits; whichever runs out first
 * raises m_bRererveRemove, and the next UpdateObj pays the bullet back. Element, tint and
 * closeness to the camera all meet in ShowLook, which alone decides what is visible.
 */
#include "combatants/bullets/BaseBullet.h"

#include "actors/characters/BaseCharacter.h"
#include "actors/effects/BaseEff.h"
#include "actors/effects/FxManager.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "actors/sound/SoundManager.h"
#include "combatants/CameraCues.h"
#include "combatants/bullets/BulletCtrl.h"
#include "core/defines/EffDefine.h"
#include "engine/base/Failure.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"

namespace Quoril {
namespace {

/// The hit sphere is a little smaller than the look.
constexpr float HitRadiusRate = 0.8f;
/// From a stone's mark until it strikes.
constexpr float StoneDelay = 0.5f;
/// Keeps the ground mark clear of the floor.
constexpr float MarkHeight = 0.05f;
/// Beyond its clearance from the lens, a look fades in over this many units.
constexpr float LensFadeRun = 1;

} // namespace

// The registered fields describe a kind of bullet. What belongs to a single shot is left out, and
// is set in Enable or Shoot instead.
void BaseBullet::Describe(Engine::Type<BaseBullet>& type) {
    type.Field("m_MoveSpeed", &BaseBullet::m_MoveSpeed);
    type.Field("m_Distance", &BaseBullet::m_Distance);
    type.Field("m_PierceCount", &BaseBullet::m_PierceCount);
    type.Field("m_ForceScalar", &BaseBullet::m_ForceScalar);
    type.Field("m_AttEffT", &BaseBullet::m_AttEffT);
    type.Field("m_HitSndId", &BaseBullet::m_HitSndId);
    type.Field("m_CtrlId", &BaseBullet::m_CtrlId);
    type.Field("m_bDropMarker", &BaseBullet::m_bDropMarker);
    type.Field("m_DropHitEffId", &BaseBullet::m_DropHitEffId);
    type.Field("m_DropHitSndId", &BaseBullet::m_DropHitSndId);
    type.Field("m_EffT", &BaseBullet::m_EffT);
    type.Field("m_GroundMark", &BaseBullet::m_GroundMark);
    type.Field("m_LensClearance", &BaseBullet::m_LensClearance);
}

void BaseBullet::OnLoaded() {
    if (!(m_SphereCol = GetNode().Get<Engine::SphereCollider>()))
        throw Engine::Failure("a bullet needs a SphereCollider");
    if (m_MoveSpeed <= 0)
        throw Engine::Failure("m_MoveSpeed must be above 0, or the bullet would never be used up");
    m_Look = GetNode().FindChild("Look");
    // An element without a child of its own leaves its entry null, and ShowLookOf then falls back
    // on the usual look.
    for (std::size_t element = 0; element < m_ElementLooks.size(); ++element)
        m_ElementLooks[element] =
            GetNode().FindChild(fmt::format("Look_{}", Engine::EnumName(static_cast<DmgAttT>(element))));
}

void BaseBullet::Init(int uid) {
    BaseActor::Init(uid);
    m_PSystems.Collect(GetNode());
    // The ground mark is handed over as the part to leave out, which is how SetEffTint spares it.
    m_Tinted.Collect(GetNode(), std::span(&m_GroundMark, 1));
    // Must be read before the first SetScale, which overwrites the collider's radius. Read later,
    // the scale would be counted twice.
    m_BaseRadius = m_SphereCol->Radius();
}

void BaseBullet::Enable(Vec3 pos) {
    BaseActor::Enable(pos);
    m_Shooter.clear();
    m_DamageRate = m_AttackedEffTime = m_DropDelay = m_MoveDistance = 0;
    m_AttackerType = AttackerT::MonSkill;
    m_HeroSkillID = SkillID::None;
    // Set before the two calls below, since both end in ShowLook, which reads it. Otherwise a
    // bullet last seen close to the lens would start out faded.
    m_LookShare = 1;
    SetForceDmgInfo(DmgAttT::None, 0, 0);
    SetEffTint(Color::White());
    m_CurPierceCount = 0;
    m_AttackedObjs.clear();
    m_bLanded = false;
    // A stone's mark is only a warning.
    m_SphereCol->SetEnabled(!m_bDropMarker);
    SetVelocity({});
    SetScale(1);
}

void BaseBullet::Shoot(int shooterTeamId, std::string_view shooter, Vec3 origin, Vec3 dir, float damageRate,
                       float dropDelay) {
    // Enable wipes the values of the last shot, so it comes before everything else here. For the
    // same reason a caller sets scale, tint, skill, attacker type and forced damage after Shoot;
    // set earlier, they would be lost.
    Enable(origin);
    Look(dir);
    m_ShooterTeamId = shooterTeamId;
    m_Shooter = shooter;
    m_DamageRate = damageRate;
    m_DropDelay = dropDelay;
    // What its last flight left in the air would show at once.
    m_PSystems.Clear();
    m_PSystems.Play();
    KeepLookOffLens();
    if (dropDelay <= 0)
        SetOff();
}

void BaseBullet::SetScale(float scale) {
    m_PSystems.SetScale(scale);
    // Always worked out from the base radius, so repeated calls do not build up. A base of 0.5 at
    // scale 2 gives 0.5 * 2 * 0.8 = 0.8.
    m_SphereCol->SetRadius(m_BaseRadius * scale * HitRadiusRate);
}

void BaseBullet::SetForceDmgInfo(DmgAttT type, float addRate, float debuffTime) {
    m_ForceDmgAttType = type;
    m_ForceDmgAddRate = addRate;
    m_ForceDebuffTime = debuffTime;
    ShowLookOf(type);
}

void BaseBullet::SetEffTint(Color tint) {
    m_EffTint = tint;
    ShowLook();
}

void BaseBullet::ShowLookOf(DmgAttT element) {
    const auto index = static_cast<std::size_t>(element);
    // The bounds check also covers a negative element, which turns into a huge index.
    Node* const chosen = index < m_ElementLooks.size() ? m_ElementLooks[index].Get() : nullptr;
    m_ShownLook = chosen ? chosen : m_Look.Get();
    ShowLook();
}

void BaseBullet::ShowLook() const {
    for (const Ref<Node>& look : m_ElementLooks)
        if (look)
            look->SetActive(look.Get() == m_ShownLook.Get() && m_LookShare > 0);
    if (m_Look)
        m_Look->SetActive(m_Look.Get() == m_ShownLook.Get() && m_LookShare > 0);
    // The share multiplies the tint's own alpha: a tint of alpha 0.8 at a share of 0.5 is drawn at
    // 0.4.
    m_Tinted.SetTint(m_EffTint.WithAlpha(m_EffTint.a * m_LookShare));
}

void BaseBullet::KeepLookOffLens() {
    if (m_LensClearance <= 0)
        return;
    const Engine::Camera* camera = Engine::Camera::Main();
    const float beyond =
        camera ? Engine::Distance(camera->GetNode().Position(), Position()) - m_LensClearance : LensFadeRun;
    // With a clearance of 2, a camera 1 away gives 0, one 2.25 away gives 0.25, and from 3 on it
    // is 1. Without a main camera the look shows in full.
    const float share = std::clamp(beyond / LensFadeRun, 0.0f, 1.0f);
    // Stores the new share and compares it with the old one, so the look is only refreshed on a
    // change.
    if (share == std::exchange(m_LookShare, share))
        return;
    ShowLook();
}

// Flying and falling

void BaseBullet::UpdateObj(float delta) {
    BaseActor::UpdateObj(delta);
    if (m_bRererveRemove)
        return ObjectManager::PayBackBullet(m_Id, *this);
    UpdateDrop(delta);
    KeepLookOffLens();
    // The distance starts to count once the delay is over. At speed 10, distance 25 and steps of
    // 0.5, each update adds 5: the fifth marks the bullet and the sixth pays it back.
    if (m_DropDelay <= 0 && (m_MoveDistance += m_MoveSpeed * delta) >= m_Distance)
        m_bRererveRemove = true;
}

void BaseBullet::UpdateDrop(float delta) {
    // Fires once per shot, because afterwards the delay is no longer above 0 and the first test
    // fails. A delay of 0.5 in steps of 0.25 ends on the second update.
    if (m_DropDelay > 0 && (m_DropDelay -= delta) <= 0)
        SetOff();
    if (!m_bLanded && Position().y <= 0)
        Land();
    PlaceGroundMark();
}

void BaseBullet::SetOff() {
    if (m_bDropMarker)
        Run(DropStone());
    else
        SetVelocity(m_Direction * m_MoveSpeed);
}

Engine::Routine BaseBullet::DropStone() {
    // Remembered before the wait, so that the stone strikes where the mark was shown.
    const Vec3 spot = Engine::Flat(Position());
    PlayDropHitEff(spot);
    co_await Engine::Seconds(StoneDelay);
    PlaceAt(spot);
    // Enable switched the sphere off for this kind of bullet; from here on it can touch something.
    m_SphereCol->SetEnabled(true);
    TintEff(FxManager::PlayEff(Effect::DropStone, spot, m_Direction));
    SoundManager::PlaySnd(m_DropHitSndId, GetNode());
}

void BaseBullet::Land() {
    m_bLanded = true;
    // A stone starts on the ground, and is heard when it strikes.
    if (!m_bDropMarker)
        SoundManager::PlaySnd(m_DropHitSndId, GetNode());
    // Without a landing effect the bullet keeps its velocity and flies on below the ground, and
    // the shake further down is skipped too.
    if (m_DropHitEffId < 0)
        return;
    // A stopped bullet stays in place until its counted distance runs out.
    SetVelocity({});
    PlayDropHitEff(Engine::Flat(Position()));
    if (m_HeroSkillID == SkillID::Meteorites_Rain)
        CameraCues::Shake(CameraCues::SmallShake);
}

void BaseBullet::TintEff(Node* effect) const {
    if (const BaseEff* eff = effect ? effect->Get<BaseEff>() : nullptr)
        eff->SetTint(m_EffTint);
}

void BaseBullet::PlayDropHitEff(Vec3 position) const {
    if (m_DropHitEffId >= 0)
        TintEff(FxManager::PlayEff(m_DropHitEffId, position, m_Direction, 0, m_EffT));
}

void BaseBullet::PlaceGroundMark() {
    if (!m_GroundMark)
        return;
    m_GroundMark->SetActive(!m_bLanded && !m_bRererveRemove);
    // Placed anew on each update, because as a child it would otherwise move and turn with the
    // bullet.
    m_GroundMark->SetPosition(Engine::Flat(Position()) + Engine::Axis::Up * MarkHeight);
    m_GroundMark->SetRotation({});
}

// Hitting

bool BaseBullet::IsAttackedObjs(const Node& obj) const {
    return std::ranges::count(m_AttackedObjs, &obj, &Ref<Node>::Get) > 0;
}

Blow BaseBullet::GetBlow() const {
    // The values go in by position, so their order has to match what Blow expects.
    return {m_ForceScalar,     m_DamageRate,      m_AttEffT,         m_ForceDmgAttType,
            m_ForceDmgAddRate, m_ForceDebuffTime, m_AttackedEffTime, m_AttackerType};
}

bool BaseBullet::Pierce(BaseCharacter& enemy) {
    if (m_bRererveRemove || IsAttackedObjs(enemy.GetNode()))
        return false;
    // Noted before the hit, so a further touch of the same enemy neither hurts it again nor uses
    // up a pierce.
    m_AttackedObjs.emplace_back(&enemy.GetNode());
    Hit(enemy);
    // A count of 1 is spent on the first enemy, a count of 3 on the third. 0 or less also allows
    // one hit.
    m_bRererveRemove = ++m_CurPierceCount >= m_PierceCount;
    return true;
}

void BaseBullet::Hit(BaseCharacter& enemy) {
    // Hit makes no check of its own and counts nothing; Pierce does both. Without an awake
    // controller no blow is sent, but the sound still plays.
    if (const auto* ctrl = AwakeCtrl<BulletCtrl>())
        ctrl->OnAttackHit(enemy);
    SoundManager::PlaySnd(m_HitSndId, GetNode());
}

} // namespace Quoril
