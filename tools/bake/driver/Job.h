/// One unit of baking: what it depends on, and how to make its files.
#pragma once

#include "bake/driver/Fingerprint.h"

#include <functional>
#include <string>
#include <vector>

namespace Bake {

/// A file that a job made.
struct Product {
    std::string path; ///< Below the output folder, with its extension: "Models/Warrior.glb".
    std::string bytes;
};

struct Job {
    std::string name; ///< Unique among all jobs; shown in progress and errors.
    Fingerprint inputs;
    /// Runs on any thread, beside other jobs, and only when `inputs` is new. It writes no file, and fails by throwing.
    std::function<std::vector<Product>()> run;
};

} // namespace Bake
