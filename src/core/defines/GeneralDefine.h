/// Constants and switches of the whole game. Times are in seconds.
#pragma once

#include "core/EnumDefine.h"

namespace Quoril::GeneralDefine {

inline constexpr bool m_BGMOff = false;
inline constexpr PlatformT m_PlatformT = PlatformT::Android;
inline constexpr MarketT m_MarketT = MarketT::Google;
inline constexpr bool m_UseKakao = false;
inline constexpr bool m_DebugNetMsg = true;
inline constexpr int m_DisplayMajorVer = 1;
inline constexpr int m_FrameRate = 60;

/// The size that the interface is laid out for.
inline constexpr int m_UIDefaultW = 1024;
inline constexpr int m_UIDefaultH = 768;
/// Whether the screen is narrower than that; the start-up decides.
inline bool m_bNeedScreenAdjust = true;
inline ScreenAdjustT m_ScreenAdjustT = ScreenAdjustT::Clip;

/// The stage that the profile selects at start-up.
inline constexpr int m_LocalModeStateId = 1;
/// The number of stages by chapter, which counts from 1.
inline constexpr std::array m_StageMaxInChapter{-1, 15, 15, 15, 15, 20};

inline constexpr int m_ActiveSkillLvMax = 12;
inline constexpr int m_SkillSlotMax = 4;
inline constexpr int m_MiniShopBuffCntMax = 4;
inline constexpr float m_RushCoolTime = 6;
/// How long a combo count lasts without another hit.
inline constexpr float m_ComboCheckDelay = 8;
inline constexpr bool m_bUseFriendSpawn = true;
inline constexpr float m_FriendHeroSpawnTimeMax = 60;

/// A boss fight that lasts this long enrages every monster: move speed and attack are multiplied.
inline constexpr float m_MUStartTime = 90;
inline constexpr float m_MUSPDRate = 1.5f;
inline constexpr float m_MUATTRate = 2;

/// The extra damage rate of a hit whose element is forced by a skill.
inline constexpr float m_ForceDmgAttRate = 500;
/// How long a debuff lasts when the hit names no time of its own.
inline constexpr float m_PoisionDebuffTime = 5;
inline constexpr float m_IceDebuffTime = 5;
inline constexpr float m_FireDebuffTime = 5;
inline constexpr float m_IceDebuffRate = -50;

/// The trailing part of the hero's health bar waits this long, then catches up at this rate.
inline constexpr float m_YellowDelayTime = 0.3f;
inline constexpr float m_YellowGageSpeed = 5;

/// Outside battle, attack and defence are shown larger than they are.
inline constexpr float m_MultiplyAttInLobby = 5;
inline constexpr float m_MultiplyDefInLobby = 10;
/// The value, multiplied while such a scene is loaded.
float ShownAtt(float attack);
float ShownDef(float defence);

/// The stored switch that silences the sound effects.
bool IsSndOff();
void SetSndOff(bool off);

} // namespace Quoril::GeneralDefine
