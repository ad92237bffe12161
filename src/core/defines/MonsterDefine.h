/// What all monsters share: controller templates, hit reactions and animation names.
#pragma once

#include <array>
#include <string_view>

namespace Quoril::MonsterDefine {

/// How long a reaction lasts when the hit names no time of its own.
inline constexpr float m_DownTimeMax = 1.5f;
inline constexpr float m_SlideTimeMax = 0.7f;
inline constexpr float m_StiffTimeMax = 0.5f;
inline constexpr float m_StunSlideTimeMax = 0.3f;

/// Indexed by the Control column of Mob_ref_tbl.
inline constexpr std::array<std::string_view, 6> m_MonCtrlSrcPaths{
    "Monsters/Ctrl/PF_MonCtrl_Warrior01", "Monsters/Ctrl/PF_MonCtrl_Archer001", "Monsters/Ctrl/PF_MonCtrl_Warrior03",
    "Monsters/Ctrl/PF_MonCtrl_Warrior04", "Monsters/Ctrl/PF_MonCtrl_Warrior02", "Monsters/Ctrl/PF_MonCtrl_Warrior08"};
inline constexpr int m_MonCtrlPoolSize = 8;
inline constexpr int m_MonTeamId = 100;

inline constexpr std::string_view m_IdleAniName = "Idle";
inline constexpr std::string_view m_MoveAniName = "Run";
inline constexpr std::string_view m_DownAniName = "Hit";
inline constexpr std::string_view m_DieAniName = "Death";
inline constexpr std::string_view m_TurnLeftAniName = "TurnLeft";
inline constexpr std::string_view m_TurnRightAniName = "TurnRight";
inline constexpr std::string_view m_AdventAniName = "Advent";
inline constexpr std::string_view m_AttackedAniName = "Attacked";

} // namespace Quoril::MonsterDefine
