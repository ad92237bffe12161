/*
 * Gives a package its place in the cache and downloads it if no file is there yet. The caller
 * polls IsDone, which also writes the finished download to disk, so nothing is stored until it is
 * called.
 */
#include "engine/net/BundleRequest.h"

#include "engine/storage/DataDirectory.h"

namespace Engine {
namespace {

constexpr std::chrono::minutes LongestDownload{10};
constexpr std::size_t LargestBundle = 256 << 20;

/// The address takes part only as its FNV-1a hash, so that nothing in it can lead out of the cache.
std::filesystem::path CacheFile(std::string_view url, int version) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char letter : url)
        hash = (hash ^ letter) * 0x100000001b3;
    // The version is part of the name, so a new one is fetched afresh.
    return DataDirectory::Path() / "bundles" / fmt::format("{:016x}-{}", hash, version);
}

} // namespace

BundleRequest::BundleRequest(std::string url, int version) : m_Bundle{CacheFile(url, version)} {
    // If the check itself fails, the file counts as absent and is downloaded.
    if (std::error_code ignored; !std::filesystem::exists(m_Bundle.file, ignored))
        m_Download.emplace(
            WebRequest::Options{.url = std::move(url), .timeout = LongestDownload, .mostBytes = LargestBundle});
}

bool BundleRequest::IsDone() {
    if (m_Download && m_Download->IsDone()) {
        // The error and the body belong to the download, so both are used before it is reset.
        m_Error = m_Download->Error();
        if (m_Error.empty())
            Store(m_Download->Body());
        m_Download.reset();
    }
    return !m_Download;
}

void BundleRequest::Store(std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(m_Bundle.file.parent_path(), error);
    if (error || (error = ReplaceFile(m_Bundle.file, bytes)))
        m_Error = fmt::format("{} cannot be written: {}", m_Bundle.file.string(), error.message());
}

} // namespace Engine
