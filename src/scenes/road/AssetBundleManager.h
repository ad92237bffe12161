/// Downloadable packages of content: those that are known, and those that have been fetched.
#pragma once

#include "engine/net/BundleRequest.h"
#include "engine/scene/Routine.h"

#include <map>

namespace Quoril {

class AssetBundleManager {
public:
    struct BundleInfo {
        std::string name;
        int version = 0;
    };

    /// A name that is known already only gets the new version.
    static void AddBundleInfo(std::string_view name, int version);
    static int GetBundleNum() { return static_cast<int>(m_BundleInfoList.size()); }
    static const std::vector<BundleInfo>& GetBundleInfoList() { return m_BundleInfoList; }
    static const BundleInfo* GetBundleInfo(std::string_view name);

    /// Takes the bundle from the cache or downloads it, and ends when that has succeeded or failed.
    static Engine::Routine downLoadAssetBundle(std::string url, int version);
    /// Null for a bundle that has not been fetched.
    static const Engine::AssetBundle* GetAssetBundle(const std::string& url, int version);

    static bool IsLoadSuccess() { return m_bLoadSuccessBundle; }
    /// Stays true after a download that failed.
    static bool IsLoadStart() { return m_LoadStart; }
    static float GetProgress() { return m_LoadStart ? m_Progress : 0; }

private:
    static inline std::vector<BundleInfo> m_BundleInfoList;
    static inline std::map<std::pair<std::string, int>, Engine::AssetBundle> dictAssetBundleRefs;
    static inline bool m_bLoadSuccessBundle = false;
    static inline bool m_LoadStart = false;
    static inline float m_Progress = 0;
};

} // namespace Quoril
