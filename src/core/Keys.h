/// The names of the scenes.
#pragma once

#include <string_view>

namespace Quoril::Keys {

// Scenes are loaded by these strings, as PlayTutorialMission does with GameScene. The number in
// front is part of the name, so a string can change only together with the name of the scene it
// stands for.
inline constexpr std::string_view InitScene = "00_InitScene";
inline constexpr std::string_view PatchScene = "01_PatchScene";
inline constexpr std::string_view Rolechoice = "02_Rolechoice";
inline constexpr std::string_view LobbyScene = "03_LobbyScene";
inline constexpr std::string_view PushMap = "04_PushMap";
inline constexpr std::string_view GameScene = "05_GameScene";
inline constexpr std::string_view ForgeScene = "06_ForgeScene";
inline constexpr std::string_view Guild = "07_Guild";
inline constexpr std::string_view Trader = "08_Trader";
inline constexpr std::string_view OpenWorld = "09_OpenWorld";

} // namespace Quoril::Keys
