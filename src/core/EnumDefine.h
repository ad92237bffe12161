/// The enumerations that the whole game shares. They are known both with and without the prefix EnumDefine.
///
/// None is "unset", Min the first value and Max, as a rule, one past the last. A value's own name comes before such
/// aliases, because the first one is what Engine::EnumName gives. Saves and wire messages carry the numbers.
#pragma once

#include "engine/base/EnumName.h"

#include <array>
#include <string_view>
#include <type_traits>

namespace Quoril {

inline namespace EnumDefine {

// clang-format off
/// A hero's class. The player chooses among the first three; the Assassin only ever comes as a friend.
enum class JobType { NONE = -1, WARRIOR, ARCHER, WIZARD, ASSASSIN, MAX };

enum class ObjType { None = -1, HERO, Mon, Max, Min = HERO };

enum class MonGrade { None = -1, NORMAL, ELITE, BOSS, OBJECT, Min = NORMAL };

/// How a monster turns while it uses a skill.
enum class MonRotType { None, Forward, PingPong, Max };

/// Melee (NMB) or ranged (FMB): picks a monster's columns in the stat table.
enum class MobStatusT { None = -1, NMB, FMB, Max, Min = NMB };

/// MIN is ordinary stage play.
enum class GameModeType { NONE = -1, MIN, Infinity_Tower, RAID, TUTORIAL, PVP_PRIVATE, PVP_TEAM, OPEN_WORLD, MAX };

enum class GameRoomType { None = -1, LOCAL, Single, Party, Max, Min = LOCAL };

/// The way a stage is played and its clear is recorded.
enum class StageClearT {
    None = -1, Normal, TIMEATTACK, RAID, PVP_PRIVATE, PVP_TEAM, Max, Min = Normal, Mission_Max = RAID
};

enum class StageDifT { None = -1, Easy, Normal, Hard, Max, Min = Easy };

enum class StageRankT { None = -1, NoClear, D, C, B, A, S, SS, Max, Min = NoClear };

/// What the battle waits for after the hero has fallen.
enum class BattleFailWaitT { None = -1, Min, Wait_GiveUp, Wait_Retry, Wait_All_Destroy, Max };

/// Min, the first active skill, is the Warrior's Power Slash.
enum class SkillID {
    None = -1, Min, ActiveMin = Min, Shock_Wave, Fatal_Circle, Shadow_Dance, Whirl_Wind, Cry_Of_Warrior, Multi_Shot,
    Arrow_Shower, Exit_Shot, Phoenix_Bomb, Leopard_Tech, Spirit_Bomb, Ice_Wall, Thunder_Bolt, Meteorites_Rain, BLIZZARD,
    Freeze_Slash = 19, Electric_Wind, Flame_Shot, Hail_Shower, Medusa_Bomb, ActiveMax, ATT_UP = 100,
    Rush_Cool_Down = 115, Rotation_Attack = 110003, Jump_Breaker = 120004, Blink_Stab = 130005
};

enum class SkillType { None = -1, Passive, Active, Max, Min = Passive };

enum class AttackerT { MonSkill, HeroAttack, HeroSkill, TotemAttack };

/// The reaction that a hit asks for: normal, stiff, slide, down, stun, critical stiff.
enum class AttackedEffT { None = -1, NOR, STF, SLD, DWN, STN, CR_STF, Max, Min = NOR };

/// A hit's element: normal, poison, ice, fire, thunder.
enum class DmgAttT { None = -1, Nm, PS, IC, FR, TD, Max, Min = Nm };

/// Poison, ice, fire, curse. Each value is one below that of its DmgAttT.
enum class DeBuffT { None = -1, PS, IC, FR, CS, Max, Min = PS };

enum class BuffType { None = -1, ATT_UP, DEF_UP, AS_UP, HEAL, VAMPIRE, HPPORTION, MPPORTION, MAX, MIN = ATT_UP };

/// Hit points, mana, mana regeneration, the two maxima, attack, defence, move speed.
enum class BaseStatT { NONE = -1, HP, MP, MPC, MHP, MMP, ATT, DEF, MS, MAX, MIN = HP };

enum class GrowthT { None = -1, LV, Max, Min = LV };

enum class ItemType {
    None = -1, Parts, UpgradeStone, HPPortion, MPPortion, LvGrowthStone, EventItem, Costume, Max, Min = Parts
};

enum class ItemSubT {
    None = -1, DragonScales, DragonClaw, DragonHeart, HalloweenCandy, Coupon_Event_100thDay, Max, Min = DragonScales
};

enum class QualityT { None = -1, Normal, High, Rare, Hero, Legend, Max, Min = Normal };

/// A hero's equipment slots; the first six take costumes too.
enum class ChEquipT {
    None = -1, WP, HM, FC, UP, LW, BK, NK, RG1, RG2, Max, Min = WP, MAX_COSTUME = NK, MAX_GROWTH = NK
};

/// Weapon, helmet, face, upper and lower armour, back, necklace, ring.
enum class PartsT { None = -1, WP, HM, FC, UP, LW, BK, NK, RG, Max, Min = WP, VisualMax = NK };

/// The secondary stats of characters and items.
enum class OptT {
    None = -1, PDR, IDR, FDR, TDR, ATTR, ASR, HITR, CR, CDR, DEFR, DOGR, CRR, CDRR, DRR, MSR, PDRR, IDRR, FDRR, TDRR,
    HPA, MPA, HPU, MPU, LUK, BLS, GRC, ATTR_PVP, DEFR_PVP, HPU_PVP, PD_UPR, ID_UPR, FD_UPR, TD_UPR, PD_DOWNR, ID_DOWNR,
    FD_DOWNR, TD_DOWNR, WR_NA_STUNR, AC_NA_PIERCER, WZ_NA_4CHAINR, TT_DRR, HP_PTUP, MP_PTUP, Max, Min = PDR
};

/// The current hero's own effects, or the shared ones of EffDefine.
enum class EffT { None = -1, HeroEffect, PublicEffect, Max = 5 };

enum class LoadStepT { NotLoad, Loading, Loaded };

/// Where a network frame is checked, for its trace.
enum class CheckNetT { Tcp, Chat, TcpFlush, ChatFlush };

/// How the interface fits a screen narrower than 4:3.
enum class ScreenAdjustT { None = -1, Clip, Scale, Max, Min = Clip };

enum class PlatformT { None = -1, Android, Ios, Max, Min = Android };

/// The store that a build is made for.
enum class MarketT { Google, Itunes, WanDouJia = 4, NineOne, Max = 7, Min = Google };

enum class TimeEventT { None = -1, Exp_x2, ItemDrop_x2, Gold_x2, GuildExp_x2 = 5, Max, Min = Exp_x2 };

enum class SeasonEventT {
    None = -1, Min, Event_100Thday = 2, Event_AddRuby, Event_ChallengeMode_01, Event_Xmas, Halloween_Event,
    Max = Halloween_Event
};

enum class ChallengeModeT {
    None = -1, Normal_Clear, TimeAttack_Clear, IfTower_Clear, Raid_Clear, PvpPrivate_Attend, PvpPrivate_Win, Max,
    Min = Normal_Clear
};

enum class ChallengeModeSubT { None = -1, NoSkill, NoEquip, Grade, Max, Min = NoSkill };
// clang-format on

/// By JobType, for the three playable jobs: the text id of the job's name, and the name itself.
inline constexpr std::array m_JobTTexIDs{3, 4, 163};
inline constexpr std::array<std::string_view, 3> m_JobTNames{"Warrior", "Archer", "Wizard"};
/// By MarketT: the sprite of the store's badge.
inline constexpr std::array<std::string_view, 7> m_MarketTSprNames{"gp", "it", "ts", "kt", "lg", "at", "nv"};
/// By StageDifT: the text id of the difficulty's name.
inline constexpr std::array m_StageDifID{113, 114, 115};

} // namespace EnumDefine

/// The jobs that have a record in the profile, in the order of the records.
inline constexpr std::array PlayableJobs{JobType::WARRIOR, JobType::ARCHER, JobType::WIZARD};

/// An enum's number, to index a table with or to send.
template <class E>
requires std::is_enum_v<E>
constexpr int Index(E value) { return static_cast<int>(value); }

} // namespace Quoril

template <>
inline constexpr int Engine::EnumLimit<Quoril::OptT> = Quoril::Index(Quoril::OptT::Max);
