/*
 * Compares each job's key with the manifest of the last run, runs the jobs that differ on worker
 * threads and then writes the new manifest. `m_Before` holds the old records and `m_After` grows
 * into the new ones, where an empty key marks a job that has to run again. While the workers run,
 * they change `m_After` and `m_Report` under `m_Mutex`.
 */
#include "bake/driver/Baker.h"

#include "bake/driver/Cache.h"
#include "bake/driver/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace Bake {
namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t CacheLimit = 512 << 20;
constexpr const char* ManifestName = ".manifest";

/// What a job last made, and from which inputs.
struct Record {
    std::string key;
    std::vector<std::string> files;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, key, files)

using Manifest = std::map<std::string, Record>;

Manifest ReadManifest(const fs::path& out) {
    try {
        return nlohmann::json::parse(ReadFile(out / ManifestName)).get<Manifest>();
    } catch (const std::exception&) {
        // A missing or damaged manifest counts as empty, which makes every job pending.
        return {};
    }
}

/// Makes bakers of several presets take turns at the folder that they share.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : m_Descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        // Waits until no other baker holds the lock. Closing the descriptor gives it up.
        flock(m_Descriptor, LOCK_EX);
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(m_Descriptor); }

private:
    int m_Descriptor;
};

// Judges the text of the path without touching the disk: "a/../b" becomes "b" and passes,
// "a/../../b" becomes "../b" and fails, and so do absolute and empty paths.
bool StaysInside(const fs::path& path) {
    const fs::path normal = path.lexically_normal();
    return !normal.empty() && normal.is_relative() && *normal.begin() != "..";
}

class Baker {
public:
    explicit Baker(const BakeOptions& options)
        : m_Options(options), m_Cache(options.cache), m_Before(ReadManifest(options.out)) {}

    BakeReport Run(std::span<const Job> jobs) {
        const std::vector<const Job*> pending = SelectPending(jobs);
        // Written first, so that an interrupted run leaves no record that vouches for a replaced file.
        if (!pending.empty())
            WriteManifest();
        RunInParallel(pending);
        RemoveStaleFiles();
        WriteManifest();
        if (m_Report.baked > 0)
            m_Cache.Trim(CacheLimit);
        // Workers finish in varying order, so the errors are sorted to keep the report stable.
        std::ranges::sort(m_Report.errors);
        return m_Report;
    }

private:
    // The name is part of the key, so two jobs with equal inputs still get separate cache entries.
    static std::string KeyOf(const Job& job) { return Fingerprint(job.inputs).Add(job.name).Hex(); }

    std::vector<const Job*> SelectPending(std::span<const Job> jobs) {
        const auto exists = [&](const std::string& file) { return fs::exists(m_Options.out / file); };
        std::vector<const Job*> pending;
        for (const Job& job : jobs) {
            // For a new job, `m_Before[...]` adds an empty record, whose key can't equal the 16
            // digits of a real one.
            const auto [entry, isNew] = m_After.emplace(job.name, m_Before[job.name]);
            Record& record = entry->second;
            if (!isNew) {
                m_Report.errors.push_back(job.name + ": two recipes have this name");
            } else if (record.key == KeyOf(job) && std::ranges::all_of(record.files, exists)) {
                ++m_Report.upToDate;
            } else {
                // Only the key goes. The old file list stays, so that the files of a job that
                // fails still count as wanted in `RemoveStaleFiles`, and the empty key makes the
                // next run try again.
                record.key.clear();
                pending.push_back(&job);
            }
        }
        return pending;
    }

    void RunInParallel(const std::vector<const Job*>& pending) {
        // Declared before the workers, which join when their vector is destroyed, so the counter
        // outlives them.
        std::atomic<std::size_t> next = 0;
        std::vector<std::jthread> workers;
        // A thread count of 0 is taken as 1, and no worker starts without a job: 8 threads and 3
        // jobs give 3 workers.
        while (workers.size() < std::min<std::size_t>(std::max(m_Options.threads, 1u), pending.size()))
            workers.emplace_back([&] {
                for (std::size_t index = next++; index < pending.size(); index = next++)
                    RunOne(*pending[index]);
            });
    }

    void RunOne(const Job& job) {
        try {
            Record record{KeyOf(job)};
            auto products = m_Cache.Find(record.key);
            const bool cached = products.has_value();
            if (!cached) {
                Announce(job);
                products = job.run();
                m_Cache.Store(record.key, *products);
            }
            for (const auto& [path, bytes] : *products) {
                if (!StaysInside(path))
                    throw std::runtime_error(fmt::format("\"{}\" leaves the output folder", path));
                WriteFile(m_Options.out / path, bytes);
                record.files.push_back(path);
            }
            // Reached only once all products are written. A job that throws earlier keeps the
            // record with the empty key.
            const std::scoped_lock lock(m_Mutex);
            m_After[job.name] = std::move(record);
            ++(cached ? m_Report.fromCache : m_Report.baked);
        } catch (const std::exception& error) {
            const std::scoped_lock lock(m_Mutex);
            m_Report.errors.push_back(fmt::format("{} (while baking {})", error.what(), job.name));
        }
    }

    void Announce(const Job& job) {
        const std::scoped_lock lock(m_Mutex);
        if (m_Options.progress)
            m_Options.progress(job.name);
    }

    void RemoveStaleFiles() {
        std::set<std::string> wanted;
        for (auto& [name, record] : m_After)
            for (const std::string& file : record.files)
                if (!wanted.insert(file).second) {
                    m_Report.errors.push_back(fmt::format("{}: another recipe makes {} too", name, file));
                    record.key.clear();
                }
        // Only files that the old manifest lists can be removed. Their paths are checked again
        // because they come from a file on disk.
        for (const auto& [name, record] : m_Before)
            for (const std::string& file : record.files)
                if (!wanted.contains(file) && StaysInside(file))
                    m_Report.removed += fs::remove(m_Options.out / file);
    }

    void WriteManifest() const { WriteFile(m_Options.out / ManifestName, nlohmann::json(m_After).dump()); }

    const BakeOptions& m_Options;
    Cache m_Cache;
    Manifest m_Before;
    Manifest m_After;
    BakeReport m_Report;
    std::mutex m_Mutex;
};

} // namespace

BakeReport BakeAll(std::span<const Job> jobs, const BakeOptions& options) {
    fs::create_directories(options.out);
    // Taken before `Baker` reads the manifest and held until the new one is written. The folder
    // has to exist by now to be opened.
    const FolderLock lock(options.out);
    return Baker(options).Run(jobs);
}

} // namespace Bake
