/// Products kept by their job's fingerprint, so that several checkouts and branches bake each thing once.
#pragma once

#include "bake/driver/Job.h"

#include <filesystem>
#include <optional>

namespace Bake {

/// A cache only saves time: one that is missing, damaged or unwritable is never an error.
class Cache {
public:
    /// An empty path gives a cache that keeps nothing.
    explicit Cache(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    /// $QUORIL_BAKE_CACHE, or else quoril/bake in the user's cache folder.
    static std::filesystem::path DefaultFolder();

    std::optional<std::vector<Product>> Find(const std::string& key) const;
    void Store(const std::string& key, const std::vector<Product>& products) const;
    /// Drops the entries that were used longest ago until the rest fit.
    void Trim(std::uintmax_t bytes) const;

private:
    std::filesystem::path PathOf(const std::string& key) const;

    std::filesystem::path m_Folder;
};

} // namespace Bake
