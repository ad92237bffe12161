/// Brings an output folder up to date with a list of jobs, in parallel.
#pragma once

#include "bake/driver/Job.h"

#include <filesystem>
#include <span>

namespace Bake {

struct BakeOptions {
    std::filesystem::path out;
    std::filesystem::path cache; ///< Empty for none.
    unsigned threads = 1;
    /// Hears the name of each job as it starts to run.
    std::function<void(const std::string&)> progress;
};

struct BakeReport {
    int baked = 0;
    int fromCache = 0;
    int upToDate = 0;
    int removed = 0;
    std::vector<std::string> errors;
};

/// Runs the jobs whose inputs changed or whose files are gone, and removes the files that no job makes any more.
/// A job that fails keeps its last good files and does not stop the others.
BakeReport BakeAll(std::span<const Job> jobs, const BakeOptions& options);

} // namespace Bake
