/// Fetches a package of content: from the cache in the data directory, or else from its address into that cache.
#pragma once

#include "engine/net/WebRequest.h"

#include <filesystem>

namespace Engine {

struct AssetBundle {
    /// Where the whole package lies.
    std::filesystem::path file;
};

class BundleRequest {
public:
    BundleRequest(std::string url, int version);

    /// Stores the download when it has just ended.
    bool IsDone();
    float Progress() const { return m_Download ? m_Download->Progress() : 1; }
    /// Once it is done; empty after a success.
    const std::string& Error() const { return m_Error; }
    const AssetBundle& Bundle() const { return m_Bundle; }

private:
    void Store(std::string_view bytes);

    AssetBundle m_Bundle;
    std::optional<WebRequest> m_Download;
    std::string m_Error;
};

} // namespace Engine
