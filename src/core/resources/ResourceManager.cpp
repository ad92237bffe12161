/*
 * Fixes the asset type for each kind of load and builds the path that is both the loader's
 * argument and the cache's key.
 */
#include "core/resources/ResourceManager.h"

#include "engine/content/TextFile.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Template.h"

namespace Quoril {

Asset<Engine::Template> ResourceManager::LoadPrefab(std::string_view name, std::string_view path) {
    return Load<Engine::Template>(name, path);
}

Asset<Engine::TextFile> ResourceManager::LoadText(std::string_view name, std::string_view path) {
    return Load<Engine::TextFile>(name, path);
}

Asset<Engine::Texture> ResourceManager::LoadTexture(std::string_view name, std::string_view path) {
    return Load<Engine::Texture>(name, path);
}

// One leading slash is dropped, so "/Hero" and "Hero" in "Prefabs/" share the key "Prefabs/Hero",
// and Unload finds what Load stored.
std::string ResourceManager::FullPath(std::string_view name, std::string_view path) {
    return fmt::format("{}{}", path, name.substr(name.starts_with('/') ? 1 : 0));
}

} // namespace Quoril
