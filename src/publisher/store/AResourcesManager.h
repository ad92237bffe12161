/// The base of whatever loads resources for the publisher layer.
#pragma once

#include "engine/content/Document.h"
#include "engine/scene/Component.h"

#include <typeinfo>

namespace Plenvo {

class AResourcesManager : public Engine::Component {
public:
    /// Null when there is none.
    template <class T>
    static Engine::Asset<T> Load(std::string_view path) {
        return Engine::Resources::Load<T>(path);
    }

    /// Everything of a kind below the folder, by name.
    template <class T>
    static std::map<std::string, Engine::Asset<T>> LoadDictionary(std::string_view path) {
        std::map<std::string, Engine::Asset<T>> assets;
        for (const std::string& found : Engine::Resources::List<T>(path))
            assets[found.substr(found.rfind('/') + 1)] = Load<T>(found);
        LogLoaded(path, assets.size(), typeid(T));
        return assets;
    }

    /// The resources named `path` and a number, up to the first that is missing.
    template <class T>
    static std::vector<Engine::Asset<T>> LoadIterator(std::string_view path, int startIndex) {
        std::vector<Engine::Asset<T>> assets;
        while (Engine::Asset<T> asset = Load<T>(fmt::format("{}{}", path, startIndex++)))
            assets.push_back(std::move(asset));
        LogLoaded(path, assets.size(), typeid(T));
        return assets;
    }

    /// An empty T when the file is missing.
    template <class T>
    static T LoadJson(std::string_view file) {
        if (const auto document = Load<Engine::Document>(file))
            return document->Root().As<T>();
        DebugLog(fmt::format("[JSON]: {} not found !", file));
        return {};
    }

    /// However often it is asked for, it happens once, in the next update.
    void UnloadUnusedAssets() { _needUnload = true; }
    static void DebugLog(std::string_view message);

    void OnUpdate(float delta) override;

private:
    static void LogLoaded(std::string_view path, std::size_t count, const std::type_info& kind);

    bool _needUnload = false;
};

} // namespace Plenvo
