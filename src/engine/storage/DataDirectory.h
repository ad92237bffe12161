/// The folder that holds the player's preferences and the log. One running game has it to itself.
#pragma once

#include "engine/base/Service.h"
#include "engine/storage/Files.h"

namespace Engine {

class DataDirectory : public Service<DataDirectory> {
public:
    /// Creates and locks the folder; a Failure if it cannot be written or another copy of the game has it.
    explicit DataDirectory(const std::filesystem::path& path);

    static const std::filesystem::path& Path() { return Self().m_Path; }

    /// The user's own folder for an application: $XDG_DATA_HOME/<name>.
    static std::filesystem::path Default(std::string_view name);

private:
    std::filesystem::path m_Path;
    FileDescriptor m_Lock;
};

/// A new folder that is removed, with all it holds, together with this object.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

} // namespace Engine
