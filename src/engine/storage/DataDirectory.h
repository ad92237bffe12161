/// The folder that holds the player's preferences and the log. One running game has it to itself.
#pragma once

#include "engine/base/Service.h"
#include "engine/storage/Files.h"

#include <optional>

namespace Engine {

class DataDirectory : public Service<DataDirectory> {
public:
    static constexpr std::string_view LogName = "quoril.log";

    /// Creates and locks the folder; a Failure if it cannot be written or another copy of the game has it.
    explicit DataDirectory(const std::filesystem::path& path);

    static const std::filesystem::path& Path() { return Self().m_Path; }

    /// Why the folder cannot be written, told for the cause that the system gives as `error`.
    static Failure Unwritable(const std::filesystem::path& path, int error);
    /// Why a file in the folder that the game needs cannot be read, told for its cause.
    static Failure Unreadable(const std::filesystem::path& file, int error);

    /// The folder's lock, held, unless a running copy of the game holds it or the folder has none: so that a start
    /// that failed may add to what is there without disturbing another copy.
    static std::optional<FileDescriptor> TakeFree(const std::filesystem::path& path);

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
