/// A cache in front of the engine's loader: what it has loaded stays for the whole run.
#pragma once

#include "core/Common.h"
#include "core/Singleton.h"
#include "core/logging/Looper.h"

namespace Engine {
class Texture;
struct TextFile;
} // namespace Engine

namespace Quoril {

class ResourceManager : public Singleton<ResourceManager> {
public:
    /// Null for an empty name, and for a resource that is missing or of another kind.
    template <class T>
    Asset<T> Load(std::string_view name, std::string_view path) {
        if (name.empty())
            return nullptr;
        const std::string fullPath = FullPath(name, path);
        Asset<T> asset = Engine::Resources::Load<T>(fullPath);
        if (asset)
            ResourceAssets[fullPath] = asset;
        else
            Looper::LogErrorFormat("Load Failed:{}", fullPath);
        return asset;
    }

    Asset<Engine::Template> LoadPrefab(std::string_view name, std::string_view path);
    Asset<Engine::TextFile> LoadText(std::string_view name, std::string_view path);
    Asset<Engine::Texture> LoadTexture(std::string_view name, std::string_view path);
    /// Lets the engine free the resource once nobody else holds it.
    void Unload(std::string_view name, std::string_view path) { ResourceAssets.erase(FullPath(name, path)); }

private:
    static std::string FullPath(std::string_view name, std::string_view path);

    std::map<std::string, Asset<void>> ResourceAssets;
};

} // namespace Quoril
