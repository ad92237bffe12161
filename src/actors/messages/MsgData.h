/// The payload of every command. `pos` and `dir` are where the sender sees the receiver stand and face.
#pragma once

#include "actors/messages/Commands.h"
#include "core/Common.h"
#include "core/EnumDefine.h"

#include <span>

namespace Quoril {

using CVector3 = Vec3;

/// The fields that follow a payload's head; commands of one family share them.
namespace MsgFields {

// clang-format off
struct Pose { CVector3 dir, pos; };
// SendMsg fills these structs by position, so the order of the members is a contract with the
// builders. A float passed to SendMsg_WhirlWind after dir and pos lands in timeMax; swapping the
// two vectors would still compile.
struct TimedPose { CVector3 dir, pos; float timeMax = 0; };
// Shared by FatalCircle and ExitShot, whose builders take the range after the two vectors.
struct RangedPose { CVector3 dir, pos; float range = 0; };
struct AimedPose { CVector3 dir, pos, targetPos; };
// There is no dir: the first two vectors given to a monster skill's builder are pos and targetPos,
// where the pose commands take dir and pos.
struct MonsterSkill { CVector3 pos, targetPos; int skillIdx = 0; };
// Travels under two commands, MoveTo and RushMoveTo. The head holds relay number 2 in both cases,
// so the number cannot tell them apart.
struct MoveTo { CVector3 pos, targetPos; };
// The defaults of bLeftTurn and turnTime do not help callers of SendMsg_Turn: it is a function
// pointer, so each argument must be given.
struct Turn { CVector3 dir, pos, targetPos; bool bLeftTurn = false; float turnTime = 0; };
struct Attack { CVector3 dir, pos; int attackIdx = 0; };
// Here pos comes before dir, the reverse of Pose and Attack.
struct RushAttack { CVector3 pos, dir, targetPos; float timeMax = 0; };
struct WhirlWindMove { CVector3 dir, pos, moveDir; };
struct ArrowShowerTurn { CVector3 dir, pos, turnDir; };
struct ShadowDance { CVector3 dir, pos; int hitCount = 0; };
struct LevelUp { CVector3 dir, pos; int level = 0; };
// Without vectors it cannot use Builder, so its sender is made from SendMsg directly. Stolen life
// arrives as VAMPIRE with a time of 0 and the hit points in value.
struct Buff { BuffType buffId = BuffType::None; float time = 0; float value = 0; };
struct Debuff { DeBuffT debuffId = DeBuffT::None; float time = 0; float value = 0; };
// clang-format on

/// The outcome of a hit, worked out on the attacker's side. A time of 0 lets the receiver choose.
struct Attacked {
    // Resolve sets force to the unit vector from attacker to target times the blow's forceScalar.
    // From (0,0,0) to (0,0,4) with a scalar of 6, that is (0,0,6).
    CVector3 pos, forceOrigin, force;
    float dmg = 0;
    /// The damage of the hit's attribute.
    float admg = 0;
    AttackedEffT attackedEffType = AttackedEffT::NOR;
    // The target's hit points after the hit as the attacker computes them, never below 0 when
    // Resolve fills it. A lingering attribute's admg is not yet taken off.
    float resultHp = 0;
    // The attribute that the damage calculation reports, which need not be the one a blow asked
    // for in forceAttType.
    DmgAttT attType = DmgAttT::Nm;
    float forceDebuffTime = 0;
    /// Dodged.
    bool isDOG = false;
    /// Critical.
    bool isCR = false;
    /// The hit points that the attacker steals.
    float HPA = 0;
    float attackedEffTime = 0;
    AttackerT attackerType = AttackerT::MonSkill;
};

// A reaction without damage: it repeats the knock-back and reaction fields of Attacked, but
// carries no hit points, attribute, dodge or critical.
struct AttackedEff {
    CVector3 pos, forceOrigin, force;
    AttackedEffT attackedEffType = AttackedEffT::NOR;
    float attackedEffTime = 0;
    AttackerT attackerType = AttackerT::MonSkill;
};

/// Which bullet is fired and how it hits.
struct Shot {
    int bulletId = 0;
    float damageRate = 1;
    DmgAttT forceDmgAttType = DmgAttT::None;
    float forceDmgAddRate = 0;
    float forceDebuffTime = 0;
    AttackerT attackerType = AttackerT::MonSkill;
    float attackedEffTime = 0;
    SkillID attackerSkillId = SkillID::None;
};

// The base counts as the first element in the braces of SendMsg, so the values go in as shot, dir,
// pos, dropDelay, scale.
struct CreateBullet : Shot {
    CVector3 dir, pos;
    /// How long a bullet that falls from above waits first.
    float dropDelay = 0;
    float scale = 1;
};

struct CreateBullets : Shot {
    // One direction for each bullet, borrowed like the names in the head. SendMsg_CreateBullets
    // keeps the vectors in a local buffer, so a handler that fires later must copy them.
    std::span<const CVector3> dirs;
    CVector3 pos;
};

// Passed to SendMsg as one ready struct, which its braces then copy instead of filling member by
// member.
struct CreateMonsters {
    CVector3 basePos, baseDir;
    float radius = 0;
    int monId = 0;
    int monLv = 0;
    MonGrade monGrade = MonGrade::NORMAL;
    int monCount = 0;
};

} // namespace MsgFields

// Joins head and body and ties them to a command at compile time; SendMsg and the relay read
// Command and RelayNumber from the type. Several aliases share the number 0, so cmd alone does not
// identify a payload's type.
template <eCmd Cmd, int Number, class Body>
struct MsgData : IBaseMsgData, Body {
    using Fields = Body;
    static constexpr eCmd Command = Cmd;
    static constexpr int RelayNumber = Number;

    // The receiver comes first, as in the builders, while the head stores the sender first. Both
    // are string views, so a mix-up would compile unnoticed.
    MsgData(std::string_view to, std::string_view from, const Fields& fields)
        : IBaseMsgData{Number, from, to}, Fields(fields) {}
};

// Every character
using Idle_MsgData = MsgData<eCmd::Idle, 0, MsgFields::Pose>;
using Move_MsgData = MsgData<eCmd::Move, 1, MsgFields::Pose>;
using MoveTo_MsgData = MsgData<eCmd::MoveTo, 2, MsgFields::MoveTo>;
using Turn_MsgData = MsgData<eCmd::Turn, 3, MsgFields::Turn>;
using Attacked_MsgData = MsgData<eCmd::Attacked, 4, MsgFields::Attacked>;
using AttackedEff_MsgData = MsgData<eCmd::AttackedEff, 5, MsgFields::AttackedEff>;
using Die_MsgData = MsgData<eCmd::Die, 6, MsgFields::Pose>;
using CreateBullet_MsgData = MsgData<eCmd::CreateBullet, 7, MsgFields::CreateBullet>;
using CreateBullets_MsgData = MsgData<eCmd::CreateBullets, 8, MsgFields::CreateBullets>;
using Buff_MsgData = MsgData<eCmd::Buff, 9, MsgFields::Buff>;
using Debuff_MsgData = MsgData<eCmd::DeBuff, 10, MsgFields::Debuff>;

// Every hero
using LevelUp_MsgData = MsgData<eCmd::LevelUp, 11, MsgFields::LevelUp>;
using Rush_MsgData = MsgData<eCmd::Rush, 12, MsgFields::Pose>;
using Rebirth_MsgData = MsgData<eCmd::Rebirth, 13, MsgFields::Pose>;
using Attack_MsgData = MsgData<eCmd::Attack, 14, MsgFields::Attack>;
using DashAttack_MsgData = MsgData<eCmd::DashAttack, 15, MsgFields::AimedPose>;

// Warrior
using PowerSlash_MsgData = MsgData<eCmd::PowerSlash, 16, MsgFields::Pose>;
using ShockWave_MsgData = MsgData<eCmd::ShockWave, 17, MsgFields::Pose>;
using FatalCircle_MsgData = MsgData<eCmd::FatalCircle, 18, MsgFields::RangedPose>;
using WhirlWind_MsgData = MsgData<eCmd::WhirlWind, 19, MsgFields::TimedPose>;
using WhirlWindMove_MsgData = MsgData<eCmd::WhirlWindMove, 20, MsgFields::WhirlWindMove>;
using ShadowDance_MsgData = MsgData<eCmd::ShadowDance, 21, MsgFields::ShadowDance>;
using FreezeSlash_MsgData = MsgData<eCmd::FreezeSlash, 23, MsgFields::Pose>;
using ElectricWind_MsgData = MsgData<eCmd::ElectricWind, 24, MsgFields::TimedPose>;

// Archer
using MultiShot_MsgData = MsgData<eCmd::MultiShot, 26, MsgFields::Pose>;
using ArrowShower_MsgData = MsgData<eCmd::ArrowShower, 27, MsgFields::TimedPose>;
using ArrowShowerTurn_MsgData = MsgData<eCmd::ArrowShowerTurn, 28, MsgFields::ArrowShowerTurn>;
using ExitShot_MsgData = MsgData<eCmd::ExitShot, 29, MsgFields::RangedPose>;
using LeopardTech_MsgData = MsgData<eCmd::LeopardTech, 30, MsgFields::Pose>;

// Wizard
using MeteoritesRain_Data = MsgData<eCmd::Meteorites_Rain, 0, MsgFields::Pose>;
using SpiritBomb_MsgData = MsgData<eCmd::Spirit_Bomb, 0, MsgFields::Pose>;
using IceWall_MsgData = MsgData<eCmd::Ice_Wall, 0, MsgFields::Pose>;
using ThunderBolt_MsgData = MsgData<eCmd::Thunder_Bolt, 0, MsgFields::Pose>;

// Assassin
using RotationAttack_MsgData = MsgData<eCmd::RotationAttack, 0, MsgFields::Pose>;
using JumpBreaker_MsgData = MsgData<eCmd::JumpBreaker, 0, MsgFields::Pose>;
using BlinkStab_MsgData = MsgData<eCmd::BlinkStab, 0, MsgFields::AimedPose>;

// Monsters
using NearAttack_MsgData = MsgData<eCmd::NearAttack, 44, MsgFields::MonsterSkill>;
using ShootAttack_MsgData = MsgData<eCmd::ShootAttack, 45, MsgFields::MonsterSkill>;
using RushAttack_MsgData = MsgData<eCmd::RushAttack, 46, MsgFields::RushAttack>;
using DropBulletAttack_MsgData = MsgData<eCmd::DropBulletAttack, 50, MsgFields::MonsterSkill>;
using SandStorm_MsgData = MsgData<eCmd::SandStorm, 0, MsgFields::MonsterSkill>;
using MonSpawnStart_MsgData = MsgData<eCmd::MonSpawnStart, 51, MsgFields::Pose>;
using CreateMonsters_MsgData = MsgData<eCmd::CreateMonsters, 53, MsgFields::CreateMonsters>;

} // namespace Quoril
