/// Loads from the fixed resource folders, through the ResourceManager's cache.
#pragma once

#include "core/resources/ResourceManager.h"

namespace Quoril::Resource {

using Name = std::string_view;
using Prefab = Asset<Engine::Template>;

// Each folder ends in a slash, because FullPath joins folder and name with nothing between them:
// PATH_UI and "Shop" make "Skin/Shop".
inline constexpr Name PATH_UI = "Skin/";
inline constexpr Name PATH_UI_COMMON = "Skin/General/";
inline constexpr Name PATH_CONFIG = "Data/";
inline constexpr Name PATH_Text = "Text/";
inline constexpr Name PATH_SCENE = "Scenes/";
inline constexpr Name PATH_ARMY = "Army/";
inline constexpr Name PATH_HUD = "Libs/HUD/";
inline constexpr Name PATH_BUILD = "Build/";
inline constexpr Name PATH_ICON = "Libs/Icon/";
inline constexpr Name PATH_TEX = "Skin/Tex/";
inline constexpr Name PATH_LAND = "Natural/WorldIsland/";
inline constexpr Name PATH_Prefab = "Prefabs/";

// With ignorePath the folder is left empty, so the name must carry the whole path: "Army/Tank"
// with it asks for the same resource as "Tank" in PATH_ARMY without it.
inline Prefab LoadFrom(Name folder, Name name, bool ignorePath = false) {
    return ResourceManager::Instance().LoadPrefab(name, ignorePath ? "" : folder);
}

inline auto LoadConfig(Name name) { return ResourceManager::Instance().LoadText(name, PATH_CONFIG); }
inline auto LoadText(Name name) { return ResourceManager::Instance().LoadText(name, PATH_Text); }
inline auto LoadTexture(Name name, Name path) { return ResourceManager::Instance().LoadTexture(name, path); }
// The type is a subfolder: name "Sword" and type "Item" ask for "Libs/Icon/Item/Sword". The slash
// is added here, so an empty name still makes a text that gets past Load's check for empty names.
inline auto LoadIcon(Name name, Name type) { return LoadTexture(fmt::format("{}/{}", type, name), PATH_ICON); }
inline Prefab LoadUI(Name name) { return LoadFrom(PATH_UI, name); }
inline Prefab LoadUICommon(Name name) { return LoadFrom(PATH_UI_COMMON, name); }
inline Prefab LoadScene(Name name) { return LoadFrom(PATH_SCENE, name); }
inline Prefab LoadHud(Name name) { return LoadFrom(PATH_HUD, name); }
// Gives a template from PATH_TEX, not a texture; LoadTexture is the way to an image there.
inline Prefab LoadArmyPicture(Name name) { return LoadFrom(PATH_TEX, name); }
inline Prefab LoadArmy(Name name, bool ignorePath) { return LoadFrom(PATH_ARMY, name, ignorePath); }
inline Prefab LoadBuild(Name name, bool ignorePath) { return LoadFrom(PATH_BUILD, name, ignorePath); }
inline Prefab LoadIsland(Name name, bool ignorePath) { return LoadFrom(PATH_LAND, name, ignorePath); }
// The sizes are part of the name, so each pair needs a template of its own: 2 and 3 ask for
// "Libs/HUD/Arrow_2x3".
inline Prefab LoadBuildArrow(int grid_x, int grid_y) { return LoadHud(fmt::format("Arrow_{}x{}", grid_x, grid_y)); }

// For 2 and 3 this asks for "Libs/HUD/nonpath-2x3" if forbid is set, else for "Libs/HUD/path-2x3".
inline Prefab LoadBuildGrid(int grid_x, int grid_y, bool forbid) {
    return LoadHud(fmt::format("{}{}x{}", forbid ? "nonpath-" : "path-", grid_x, grid_y));
}

/// A copy of the template, which sits right on its parent if it has one; null when there is no such template.
Node* CreatPrefabs(Name name, Node* parent);

} // namespace Quoril::Resource
