/// The numbers of an attack, which content sets on a child of the monster or hero that uses it. An id of -1 is none.
#pragma once

#include "actors/messages/MsgData.h"

#include <vector>

namespace Engine {
class SphereCollider;
} // namespace Engine

namespace Quoril {

struct Blow;

class MonsterSkill : public Engine::Component {
public:
    static void Describe(Engine::Type<MonsterSkill>& type);

    /// Once, when the owner is set up.
    virtual void Init() {}
    /// The pause after one use: from half to one and a half times m_CoolTime.
    virtual float GetCoolTime() const;

    float m_CoolTime = 0;
    float m_DamageRate = 0;
    /// The animator's trigger, and the speed at which a charging monster plays it.
    std::string m_SkillAnim;
    float m_SkillAniSped = 1;
    /// The time between the hits of a charge.
    float m_SkillHitTime = 0;
    /// What is shown and heard when the attack is let loose.
    int m_HitEffId = -1;
    int m_HitSndId = -1;
};

/// An attack that strikes by touch.
class ContactSkill : public MonsterSkill {
public:
    static void Describe(Engine::Type<ContactSkill>& type);

    Blow GetBlow(float attackedEffTime = 0) const;

    float m_ForceScalar = 0;
    AttackedEffT m_AttEffT = AttackedEffT::NOR;
    /// Heard when a hero is touched.
    int m_AttackedSndId = -1;
};

/// A blow with the sphere on the skill's own node.
class RangeAttackSkill : public ContactSkill {
public:
    static void Describe(Engine::Type<RangeAttackSkill>& type);

    void OnLoaded() override;
    void Init() override { SetOpen(false); }
    void SetOpen(bool open);

    /// One effect for each swing of the clip, in place of m_HitEffId.
    std::vector<int> m_CustomHitEffIds;

private:
    Ref<Engine::SphereCollider> m_SphereCol;
};

class RushAttackSkill : public ContactSkill {
public:
    static void Describe(Engine::Type<RushAttackSkill>& type);

    float m_HitRange = 0;
    float m_RushTime = 0;
    /// The trigger of a pose that comes first; empty for none.
    std::string m_ReadyAniName;
    int m_ReadySndId = -1;
};

/// An attack with bullets.
class BulletSkill : public MonsterSkill {
public:
    static void Describe(Engine::Type<BulletSkill>& type);

    MsgFields::Shot GetShot() const;

    int m_BulletId = 0;
    int m_BulletCount = 0;
    DmgAttT m_ForceDmgAttType = DmgAttT::None;
    float m_ForceDmgAddRate = 0;
    float m_ForceDebuffTime = 0;
};

class ShootBulletSkill : public BulletSkill {
public:
    static void Describe(Engine::Type<ShootBulletSkill>& type);

    /// The degrees between the bullets of the fan.
    float m_AngleOffset = 0;
    /// How far ahead of the shooter they start.
    float m_PosOffset = 0;
};

class DropBulletSkill : public BulletSkill {
public:
    static void Describe(Engine::Type<DropBulletSkill>& type);

    /// A random point within m_DropRange of `around`, at its height.
    Vec3 Scattered(Vec3 around) const;

    float m_DropDelay = 0;
    /// How far the bullets scatter along each axis.
    float m_DropRange = 0;
    /// How far ahead of an Archer they fall when no enemy is near.
    float m_HeroRange = 0;
    int m_Height = 20;
};

class MonSpawnSkill : public MonsterSkill {
public:
    static void Describe(Engine::Type<MonSpawnSkill>& type);

    void OnLoaded() override;

    /// A summons draws one of these kinds, and fills the field up to a number from the minimum to below the maximum.
    std::vector<int> m_MonIds;
    int m_MonCountMin = 0;
    int m_MonCountMax = 0;
    /// The time between summonses, and the length of one.
    float m_MonSpawnCoolTime = 0;
    float m_MonSpawnDelay = 0;
};

class RepeatAttackSkill : public MonsterSkill {
public:
    static void Describe(Engine::Type<RepeatAttackSkill>& type);

    float m_RepeatTime = 0;
};

/// The trigger that spawns an object monster overwrites its timing and its turning.
class RotRepeatAttackSkill : public RepeatAttackSkill {
public:
    static void Describe(Engine::Type<RotRepeatAttackSkill>& type);

    MonRotType m_RotType = MonRotType::None;
    float m_RotOffset = -1;
};

/// The Archer's shower. Its m_DamageRate is the time between the pulses.
class ArrowShowerSkill : public MonsterSkill {
public:
    static void Describe(Engine::Type<ArrowShowerSkill>& type);

    float m_time = 0;
};

} // namespace Quoril
