/*
 * Registers the numbers that content sets on each kind of skill, and turns them into what an
 * attack needs: a pause, a Blow, a Shot or a scattered point. Each Describe lists the fields its
 * own class adds. Skills that cannot work without a certain part or entry check for it in OnLoaded
 * and throw, so the mistake shows on loading and not in the middle of a fight.
 */
#include "combatants/monsters/MonsterSkill.h"

#include "actors/messages/SendObjMsgHelper.h"
#include "engine/base/Failure.h"
#include "engine/base/Random.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Type.h"

namespace Quoril {

using Engine::Random;
using Engine::Type;

// The strings are the keys that content uses, so a renamed member must keep its old key here.
void MonsterSkill::Describe(Type<MonsterSkill>& type) {
    type.Field("m_CoolTime", &MonsterSkill::m_CoolTime);
    type.Field("m_DamageRate", &MonsterSkill::m_DamageRate);
    type.Field("m_SkillAnim", &MonsterSkill::m_SkillAnim);
    type.Field("m_SkillAniSped", &MonsterSkill::m_SkillAniSped);
    type.Field("m_SkillHitTime", &MonsterSkill::m_SkillHitTime);
    type.Field("m_HitEffId", &MonsterSkill::m_HitEffId);
    type.Field("m_HitSndId", &MonsterSkill::m_HitSndId);
}

// Drawn anew on each call: an m_CoolTime of 4 gives a pause between 2 and 6. A caller should
// therefore ask once for each attack and keep the result.
float MonsterSkill::GetCoolTime() const { return Random::Range(0.5f, 1.5f) * m_CoolTime; }

void ContactSkill::Describe(Type<ContactSkill>& type) {
    type.Field("m_ForceScalar", &ContactSkill::m_ForceScalar);
    type.Field("m_AttEffT", &ContactSkill::m_AttEffT);
    type.Field("m_AttackedSndId", &ContactSkill::m_AttackedSndId);
}

// The reaction time is not one of the skill's numbers, so the caller passes it in. Fields of Blow
// that are not named here keep their defaults.
Blow ContactSkill::GetBlow(float attackedEffTime) const {
    return {.forceScalar = m_ForceScalar,
            .damageRate = m_DamageRate,
            .attEffType = m_AttEffT,
            .attackedEffTime = attackedEffTime};
}

void RangeAttackSkill::Describe(Type<RangeAttackSkill>& type) {
    type.Field("m_CustomHitEffIds", &RangeAttackSkill::m_CustomHitEffIds);
}

void RangeAttackSkill::OnLoaded() {
    // SetOpen uses the collider without a check, and relies on this having succeeded.
    if (!(m_SphereCol = GetNode().Get<Engine::SphereCollider>()))
        throw Engine::Failure("a RangeAttackSkill needs a SphereCollider on its node");
}

void RangeAttackSkill::SetOpen(bool open) { m_SphereCol->SetEnabled(open); }

void RushAttackSkill::Describe(Type<RushAttackSkill>& type) {
    type.Field("m_HitRange", &RushAttackSkill::m_HitRange);
    type.Field("m_RushTime", &RushAttackSkill::m_RushTime);
    type.Field("m_ReadyAniName", &RushAttackSkill::m_ReadyAniName);
    type.Field("m_ReadySndId", &RushAttackSkill::m_ReadySndId);
}

// m_ForceDmgAttType is left out here because the two derived skills register it under different
// keys.
void BulletSkill::Describe(Type<BulletSkill>& type) {
    type.Field("m_BulletId", &BulletSkill::m_BulletId);
    type.Field("m_BulletCount", &BulletSkill::m_BulletCount);
    type.Field("m_ForceDmgAddRate", &BulletSkill::m_ForceDmgAddRate);
    type.Field("m_ForceDebuffTime", &BulletSkill::m_ForceDebuffTime);
}

MsgFields::Shot BulletSkill::GetShot() const {
    // Positional, so the order must match the fields of MsgFields::Shot.
    return {m_BulletId, m_DamageRate, m_ForceDmgAttType, m_ForceDmgAddRate, m_ForceDebuffTime};
}

void ShootBulletSkill::Describe(Type<ShootBulletSkill>& type) {
    type.Field("m_ForceDmgAttType", &ShootBulletSkill::m_ForceDmgAttType);
    type.Field("m_AngleOffset", &ShootBulletSkill::m_AngleOffset);
    type.Field("m_PosOffset", &ShootBulletSkill::m_PosOffset);
}

void DropBulletSkill::Describe(Type<DropBulletSkill>& type) {
    // This key is shorter than the member's name and differs from the one in ShootBulletSkill.
    // Making them alike would cut off content that uses it.
    type.Field("m_ForceDmgAttT", &DropBulletSkill::m_ForceDmgAttType);
    type.Field("m_DropDelay", &DropBulletSkill::m_DropDelay);
    type.Field("m_DropRange", &DropBulletSkill::m_DropRange);
    type.Field("m_HeroRange", &DropBulletSkill::m_HeroRange);
    type.Field("m_Height", &DropBulletSkill::m_Height);
}

Vec3 DropBulletSkill::Scattered(Vec3 around) const {
    // Each axis is drawn on its own, so the points fill a square and not a circle. With a range of
    // 3 a corner lies about 4.2 away.
    const float x = Random::Range(-m_DropRange, m_DropRange);
    const float z = Random::Range(-m_DropRange, m_DropRange);
    return around + Vec3(x, 0, z);
}

void MonSpawnSkill::Describe(Type<MonSpawnSkill>& type) {
    type.Field("m_MonIds", &MonSpawnSkill::m_MonIds);
    type.Field("m_MonCountMin", &MonSpawnSkill::m_MonCountMin);
    type.Field("m_MonCountMax", &MonSpawnSkill::m_MonCountMax);
    // Separate from the inherited m_CoolTime, which is the one that GetCoolTime draws from.
    type.Field("m_MonSpawnCoolTime", &MonSpawnSkill::m_MonSpawnCoolTime);
    type.Field("m_MonSpawnDelay", &MonSpawnSkill::m_MonSpawnDelay);
}

void MonSpawnSkill::OnLoaded() {
    // A summons draws from this list, so it needs at least one entry. The counts are not checked
    // here.
    if (m_MonIds.empty())
        throw Engine::Failure("m_MonIds must name a monster to summon");
}

void RepeatAttackSkill::Describe(Type<RepeatAttackSkill>& type) {
    type.Field("m_RepeatTime", &RepeatAttackSkill::m_RepeatTime);
}

void RotRepeatAttackSkill::Describe(Type<RotRepeatAttackSkill>& type) {
    // The repeat time is registered by RepeatAttackSkill, not here.
    type.Field("m_RotType", &RotRepeatAttackSkill::m_RotType);
    type.Field("m_RotOffset", &RotRepeatAttackSkill::m_RotOffset);
}

void ArrowShowerSkill::Describe(Type<ArrowShowerSkill>& type) { type.Field("m_time", &ArrowShowerSkill::m_time); }

} // namespace Quoril
