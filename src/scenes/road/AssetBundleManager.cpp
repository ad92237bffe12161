/*
 * Keeps two static stores: a list of bundle names with their versions, and a map of fetched
 * bundles keyed by URL and version. The download routine fills the map and reports through shared
 * flags, which describe the latest call, so downloads are meant to run one after another.
 */
#include "scenes/road/AssetBundleManager.h"

#include "core/Common.h"

namespace Quoril {

void AssetBundleManager::AddBundleInfo(std::string_view name, int version) {
    const auto known = std::ranges::find(m_BundleInfoList, name, &BundleInfo::name);
    if (known == m_BundleInfoList.end())
        m_BundleInfoList.push_back({std::string(name), version});
    else
        known->version = version;
}

const AssetBundleManager::BundleInfo* AssetBundleManager::GetBundleInfo(std::string_view name) {
    const auto known = std::ranges::find(m_BundleInfoList, name, &BundleInfo::name);
    // The pointer leads into the vector, so it may dangle after AddBundleInfo adds a name.
    return known == m_BundleInfoList.end() ? nullptr : &*known;
}

const Engine::AssetBundle* AssetBundleManager::GetAssetBundle(const std::string& url, int version) {
    const auto found = dictAssetBundleRefs.find({url, version});
    return found == dictAssetBundleRefs.end() ? nullptr : &found->second;
}

Engine::Routine AssetBundleManager::downLoadAssetBundle(std::string url, int version) {
    m_bLoadSuccessBundle = GetAssetBundle(url, version) != nullptr;
    if (m_bLoadSuccessBundle) {
        // A cached bundle also costs one frame, so the caller resumes in a later frame either way.
        co_await Engine::NextFrame();
        co_return;
    }
    m_LoadStart = true;
    Engine::BundleRequest request(url, version);
    do {
        m_Progress = request.Progress();
        co_await Engine::NextFrame();
    } while (!request.IsDone());
    if (!request.Error().empty()) {
        Log::Message("{}", request.Error());
        co_return;
    }
    // The version is part of the key, so a newer version is stored beside the older one.
    dictAssetBundleRefs[{url, version}] = request.Bundle();
    m_bLoadSuccessBundle = true;
    m_LoadStart = false;
}

} // namespace Quoril
