/// The pickups that drop in battle.
#pragma once

#include <array>
#include <string_view>

namespace Quoril::GameItemDefine {

inline constexpr std::array<std::string_view, 1> m_ItemSrcPaths{"GameItems/PF_GameItem_Gold"};
/// The first size of each pickup's pool.
inline constexpr std::array m_ItemPoolSizes{20};
inline constexpr std::string_view m_IdleAniName = "Ani_Coin_Idle";
inline constexpr std::string_view m_PopAniName = "Ani_Item_Pop";

} // namespace Quoril::GameItemDefine
