/*
 * Stores a job's products in one MessagePack file named after its key, as an array of pairs of
 * path and bytes. `Find` renews the file's time on a hit, and `Trim` goes by that time when it
 * picks the entries to drop.
 */
#include "bake/driver/Cache.h"

#include "bake/driver/Files.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <map>

namespace Bake {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {
constexpr std::string_view Extension = ".baked";
}

fs::path Cache::DefaultFolder() {
    // Set but empty, this variable gives an empty path and so turns the cache off, while an empty
    // XDG_CACHE_HOME is passed over.
    if (const char* folder = std::getenv("QUORIL_BAKE_CACHE"))
        return folder;
    if (const char* folder = std::getenv("XDG_CACHE_HOME"); folder && *folder)
        return fs::path(folder) / "quoril/bake";
    const char* home = std::getenv("HOME");
    return home ? fs::path(home) / ".cache/quoril/bake" : fs::path();
}

fs::path Cache::PathOf(const std::string& key) const { return m_Folder / (key + std::string(Extension)); }

std::optional<std::vector<Product>> Cache::Find(const std::string& key) const {
    if (m_Folder.empty())
        return std::nullopt;
    // A missing file, broken MessagePack and an entry of the wrong shape all throw, and all count
    // as a miss.
    try {
        std::vector<Product> products;
        for (const json& entry : json::from_msgpack(ReadFile(PathOf(key)))) {
            const auto& bytes = entry.at(1).get_binary();
            products.push_back({entry.at(0), {bytes.begin(), bytes.end()}});
        }
        std::error_code ignored;
        fs::last_write_time(PathOf(key), fs::file_time_type::clock::now(), ignored);
        return products;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Cache::Store(const std::string& key, const std::vector<Product>& products) const {
    if (m_Folder.empty())
        return;
    json entries = json::array();
    for (const auto& [path, bytes] : products)
        entries.push_back(json::array({path, json::binary({bytes.begin(), bytes.end()})}));
    std::string packed;
    json::to_msgpack(entries, packed);
    try {
        WriteFile(PathOf(key), packed);
    } catch (const std::exception&) {
        // The products still reach the output folder.
    }
}

void Cache::Trim(std::uintmax_t bytes) const {
    try {
        std::multimap<fs::file_time_type, fs::path, std::greater<>> newestFirst;
        for (const fs::path& file : FindFiles(m_Folder, Extension))
            newestFirst.emplace(fs::last_write_time(file), file);
        // The total goes on counting dropped files, so everything older than the first misfit goes
        // too: with a limit of 10, sizes 6, 5 and 1 add up to 6, 11 and 12, and only the first
        // stays.
        std::uintmax_t total = 0;
        for (const auto& [time, file] : newestFirst)
            if (total += fs::file_size(file); total > bytes)
                fs::remove(file);
    } catch (const fs::filesystem_error&) {
        // Another baker is trimming too.
    }
}

} // namespace Bake
