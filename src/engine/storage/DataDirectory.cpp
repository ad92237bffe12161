/*
 * Prepares the directory for saved data and makes sure that one running copy uses it at a time.
 * The constructor creates the directory, opens a lock file in it, checks that it can be written
 * and takes the lock, in that order. Error numbers become a Failure that carries a text key, an
 * English sentence and the values for its placeholders. TemporaryDirectory offers a folder that
 * goes away with the object.
 */
#include "engine/storage/DataDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The constructor and TakeFree must use the same name, or they would not see each other's locks.
constexpr std::string_view LockName = "lock";

/// A refusal as the game's texts name it, and as it reads in English.
struct Refusal {
    std::string_view term;
    std::string_view english;
};

constexpr Refusal ReadOnlyFolder{"boot.folder.readonly", "The data directory {[path]} cannot be written: it is on a "
                                                         "read-only file system. Choose another with --data-dir."};
constexpr Refusal FolderDenied{"boot.folder.denied",
                               "The data directory {[path]} cannot be written: permission denied. Mend its "
                               "permissions, or choose another with --data-dir."};
constexpr Refusal FolderFull{"boot.folder.full", "The data directory {[path]} cannot be written: the disk is full. "
                                                 "Make room on it, or choose another with --data-dir."};
constexpr Refusal FolderUnwritable{"boot.folder.unwritable",
                                   "The data directory {[path]} cannot be written ({[cause]}). Choose another with "
                                   "--data-dir."};
constexpr Refusal FolderTaken{"boot.folder.taken", "Another copy of the game is using {[path]}. Close it first, or "
                                                   "choose another directory with --data-dir."};
constexpr Refusal FileDenied{"boot.file.denied",
                             "{[path]} cannot be read: permission denied. Mend its permissions and start again."};
constexpr Refusal FileUnreadable{"boot.file.unreadable",
                                 "{[path]} cannot be read ({[cause]}). Start again once it can be read."};

// Pass an error only for texts that contain {[cause]}; with 0 the path is the sole parameter.
Failure Refused(const Refusal& refusal, const fs::path& path, int error = 0) {
    Failure::Parameters parameters{{"path", path.string()}};
    if (error != 0)
        parameters.emplace_back("cause", std::strerror(error));
    return {refusal.english, std::string(refusal.term), std::move(parameters)};
}

bool IsDenied(int error) { return error == EACCES || error == EPERM; }

fs::path Created(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error)
        throw DataDirectory::Unwritable(path, error.value());
    // Made absolute so that a later change of the working directory does not move it.
    return fs::absolute(path);
}

} // namespace

DataDirectory::DataDirectory(const fs::path& path)
    : m_Path(Created(path)), m_Lock(m_Path / LockName, O_RDWR | O_CREAT) {
    // If the lock file did not open, access is not called and cannot overwrite errno. The access
    // check also catches a directory that is read-only but holds a writable lock file from before.
    if (!m_Lock.IsOpen() || access(m_Path.c_str(), W_OK) != 0)
        throw Unwritable(m_Path, errno);
    // The lock belongs to the open descriptor, and the system releases it when the process ends,
    // even after a crash. A leftover lock file therefore blocks nobody. Errors other than
    // EWOULDBLOCK do not stop the start.
    if (flock(m_Lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw Refused(FolderTaken, m_Path);
}

Failure DataDirectory::Unwritable(const fs::path& path, int error) {
    if (error == EROFS)
        return Refused(ReadOnlyFolder, path);
    if (IsDenied(error))
        return Refused(FolderDenied, path);
    // An exhausted quota (EDQUOT) is reported as a full disk.
    if (error == ENOSPC || error == EDQUOT)
        return Refused(FolderFull, path);
    return Refused(FolderUnwritable, path, error);
}

Failure DataDirectory::Unreadable(const fs::path& file, int error) {
    return IsDenied(error) ? Refused(FileDenied, file) : Refused(FileUnreadable, file, error);
}

std::optional<FileDescriptor> DataDirectory::TakeFree(const fs::path& path) {
    // Without O_CREAT, a directory that has no lock file yields nothing and is left unchanged. The
    // caller must hold on to the returned descriptor for as long as it needs the directory, since
    // closing it gives up the lock.
    FileDescriptor lock(path / LockName, O_RDWR);
    if (!lock.IsOpen() || flock(lock.Number(), LOCK_EX | LOCK_NB) != 0)
        return std::nullopt;
    return lock;
}

fs::path DataDirectory::Default(std::string_view name) {
    // A relative or empty XDG_DATA_HOME is ignored. With "/data" and the name "game" the result is
    // /data/game; with only HOME=/home/me it is /home/me/.local/share/game.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share" / name;
    throw Failure("Neither XDG_DATA_HOME nor HOME is set. Name a directory for the saved game with --data-dir.");
}

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = fs::temp_directory_path() / "quoril-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern must be a writable string, and m_Path can
    // be set only afterwards.
    if (!mkdtemp(pattern.data()))
        throw DataDirectory::Unwritable(pattern, errno);
    m_Path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor; what
    // cannot be removed stays behind.
    fs::remove_all(m_Path, ignored);
}

} // namespace Engine
