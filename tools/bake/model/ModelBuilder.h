/// Runs the block of a `model` statement.
#pragma once

#include "bake/language/Environment.h"
#include "bake/model/Model.h"

#include <mutex>

namespace Bake {

Model BuildModel(const Output& output);

/// Builds each model once, for all the maps and pictures that show it. Threads may share it.
class ModelStore {
public:
    const Model& Get(const Output& output);

private:
    struct Entry {
        std::mutex mutex;
        std::optional<Model> model;
    };

    std::mutex m_Mutex;
    std::map<const Output*, Entry> m_Entries;
};

} // namespace Bake
