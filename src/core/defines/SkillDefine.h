/// The numbers of the heroes' active skills, level by level.
///
/// A damage rate multiplies the caster's attack; times are in seconds.
#pragma once

#include "core/EnumDefine.h"

namespace Quoril::SkillDefine {

struct BaseActiveSkillInfo {
    virtual ~BaseActiveSkillInfo() = default;

    float coolTime = 0;
    int lv = 0;
    float mpCost = 0;
};

struct DamageSkillInfo : BaseActiveSkillInfo {
    float damageRate = 0;
};

/// A skill that goes on hitting for a time.
struct LastingSkillInfo : DamageSkillInfo {
    float time = 0;
};

struct StunSkillInfo : DamageSkillInfo {
    float stunTime = 0;
};

struct DebuffSkillInfo : DamageSkillInfo {
    float debuffTime = 0;
};

/// A skill whose hits are forced to an element.
struct ElementSkillInfo : DebuffSkillInfo {
    float damageAddRate = 0;
};

struct VolleySkillInfo : DamageSkillInfo {
    int arrowCount = 0;
};

struct BuffSkillInfo : BaseActiveSkillInfo {
    float buffAddRate = 0;
    float buffTime = 0;
};

struct FatalCircleInfo : StunSkillInfo {
    float range = 0;
};

struct ShadowDanceInfo : BaseActiveSkillInfo {
    float damageRateFinish = 0;
    float damageRateNormal = 0;
    int hitCount = 0;
};

struct ExitShotInfo : DamageSkillInfo {
    float range = 0;
};

struct HailShowerInfo : LastingSkillInfo {
    float debuffTime = 0;
};

using PowerSlashInfo = DamageSkillInfo;
using ShockWaveInfo = ElementSkillInfo;
using WhirlWindInfo = LastingSkillInfo;
using CryOfWarriorInfo = BuffSkillInfo;
using FreezeSlashInfo = DebuffSkillInfo;
using ElectricWindInfo = LastingSkillInfo;
using MultiShotInfo = VolleySkillInfo;
using ArrowShowerInfo = LastingSkillInfo;
using FlameShotInfo = VolleySkillInfo;
using LeopardTechInfo = BuffSkillInfo;
using MedusaBombInfo = ElementSkillInfo;
using PhoenixBombInfo = ElementSkillInfo;
using MeteortiesRainInfo = LastingSkillInfo;
using SpiritBombInfo = StunSkillInfo;
using IceWallInfo = DebuffSkillInfo;
using ThunderBoltInfo = StunSkillInfo;

/// The Warrior's first skill, whose id has no name of its own.
inline constexpr SkillID PowerSlashId = SkillID::Min;

/// Builds the tables; a second call does nothing.
void Init();

/// Null for a skill without a table (the Assassin's have none), for a level outside 1 to 12, and before Init.
const BaseActiveSkillInfo* FindActiveSkillInfo(SkillID id, int level);

/// The same as the skill's own record; null too if the skill has another kind of record.
template <class Info>
const Info* FindActiveSkillInfo(SkillID id, int level) {
    return dynamic_cast<const Info*>(FindActiveSkillInfo(id, level));
}

} // namespace Quoril::SkillDefine
