/// How the zones of a stage and their pieces are named.
#pragma once

#include "core/defines/SoundDefine.h"

namespace Quoril::StageDefine {

/// A zone bundle's folder is such a prefix, the chapter and "/".
inline constexpr std::string_view m_EasyZoneFolderPrefix = "Zones/01_Easy/Chapter_";
inline constexpr std::string_view m_NormalZoneFolderPrefix = "Zones/02_Normal/Chapter_";
inline constexpr std::string_view m_HardZoneFolderPrefix = "Zones/03_Hard/Chapter_";
inline constexpr std::string_view m_EasyRaidZoneFolderPrefix = "";
inline constexpr std::string_view m_NormalRaidZoneFolderPrefix = "";
inline constexpr std::string_view m_HardRaidZoneFolderPrefix = "";

/// A zone's template is "Zones/PF_Zone_<chapter>_<stage>_<zone>".
inline constexpr std::string_view m_ZoneNamePrefix = "PF_Zone_";

/// A zone's wall colliders, one set for each of its four rotations.
inline constexpr std::string_view m_MapColliderPrefix = "Collider_";
inline constexpr std::array<std::string_view, 4> m_MapColliderNames{"Collider_0", "Collider_90", "Collider_180",
                                                                    "Collider_270"};

constexpr int GetDoorSndId(int /*chapter*/) { return Sound::VoiceDarkKnightAttack; }

} // namespace Quoril::StageDefine
