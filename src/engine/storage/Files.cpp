#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

fs::path Temporary(fs::path path) { return path += ".tmp"; }

std::error_code WriteThrough(const fs::path& path, std::string_view bytes) {
    // Whatever stood there is left over from an earlier write, or is a pipe that would keep the open waiting.
    std::error_code ignored;
    fs::remove(path, ignored);
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen())
        return LastError();
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return LastError();
    }
    return fsync(file.Number()) == 0 ? std::error_code() : LastError();
}

/// Gives the file a second name. A rename would leave a moment without the file itself. Nothing to keep is no failure.
std::error_code KeepAs(const fs::path& path, const fs::path& backup) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error)))
        return {};
    fs::remove(Temporary(backup), error);
    if ((error = KeepCopy(path, Temporary(backup))))
        return error;
    fs::rename(Temporary(backup), backup, error);
    if (error) {
        std::error_code ignored;
        fs::remove(Temporary(backup), ignored);
    }
    return error;
}

/// Deals with what the file held before, once the new content waits whole beside it. A backup that cannot be kept
/// leaves the old one; one that cannot be removed stops the write, which would let it come back.
std::error_code PutAside(const fs::path& path, Backup& backup) {
    std::error_code error;
    backup.failure.clear();
    if (backup.use == Backup::Use::Keep)
        backup.failure = KeepAs(path, backup.path);
    else if (backup.use == Backup::Use::Remove)
        fs::remove(backup.path, error);
    return error;
}

FileFailure CannotRead(const fs::path& path, int error) {
    return {path, FileFailure::Kind::Unreadable, fmt::format("it cannot be read ({})", std::strerror(error)), error};
}

std::string TooLarge(std::size_t limit) { return fmt::format("it holds more than {} MiB", limit >> 20); }

/// Says why there is no file to open: nothing there, a link to nothing, or no permission.
[[noreturn]] void FailToFind(const fs::path& path, int error) {
    using Kind = FileFailure::Kind;
    struct stat link {};
    if (error == ENOENT && lstat(path.c_str(), &link) == 0) {
        std::error_code ignored;
        const fs::path target = fs::read_symlink(path, ignored);
        throw FileFailure(path, Kind::Unusable,
                          fmt::format("it is a link to {}, which does not exist", target.string()));
    }
    if (error == ENOENT || error == ENOTDIR)
        throw FileFailure(path, Kind::Missing, "there is no such file");
    if (error == ELOOP)
        throw FileFailure(path, Kind::Unusable, "it is a link that leads round in a circle");
    throw CannotRead(path, error);
}

void RequireRegular(const fs::path& path, const struct stat& status, std::size_t limit) {
    const auto unusable = [&path](std::string reason) {
        throw FileFailure(path, FileFailure::Kind::Unusable, std::move(reason));
    };
    if (S_ISDIR(status.st_mode))
        unusable("it is a folder, not a file");
    if (S_ISFIFO(status.st_mode))
        unusable("it is a named pipe, not a file");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        unusable("it is a device, not a file");
    if (!S_ISREG(status.st_mode))
        unusable("it is no regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        unusable(TooLarge(limit));
}

std::string ReadUpTo(const fs::path& path, const FileDescriptor& file, std::size_t most) {
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (bytes.size() < most) {
        const ssize_t count = read(file.Number(), block.data(), std::min(block.size(), most - bytes.size()));
        if (count == 0)
            break;
        if (count > 0)
            bytes.append(block.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            throw CannotRead(path, errno);
    }
    return bytes;
}

} // namespace

FileFailure::FileFailure(const fs::path& path, Kind kind, std::string reason, int error)
    : Failure(fmt::format("{}: {}", path.string(), reason)), m_Kind(kind), m_Reason(std::move(reason)), m_Error(error) {
}

FileDescriptor OpenRegularFile(const fs::path& path, std::size_t limit) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        FailToFind(path, errno);
    // A regular file is checked before it is opened, since opening a device may already do something.
    RequireRegular(path, status, limit);
    // Without waiting: a pipe put there since the check would wait for a writer. It is refused below.
    FileDescriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file.IsOpen())
        FailToFind(path, errno);
    if (fstat(file.Number(), &status) != 0)
        throw CannotRead(path, errno);
    RequireRegular(path, status, limit);
    fcntl(file.Number(), F_SETFL, fcntl(file.Number(), F_GETFL) & ~O_NONBLOCK);
    return file;
}

std::string ReadRegularFile(const fs::path& path, std::size_t limit) {
    std::string bytes = ReadUpTo(path, OpenRegularFile(path, limit), limit + 1);
    // The file may have grown since it was opened.
    if (bytes.size() > limit)
        throw FileFailure(path, FileFailure::Kind::Unusable, TooLarge(limit));
    return bytes;
}

std::string ReadFileStart(const fs::path& path, std::size_t count) {
    return ReadUpTo(path, OpenRegularFile(path), count);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    try {
        return ReadRegularFile(path);
    } catch (const FileFailure&) {
        return std::nullopt;
    }
}

std::error_code KeepCopy(const fs::path& path, const fs::path& copy) {
    // A link takes no room on the disk, and keeps a link as a link.
    if (link(path.c_str(), copy.c_str()) == 0)
        return {};
    std::error_code error;
    fs::copy_file(path, copy, error);
    if (error) {
        std::error_code ignored;
        fs::remove(copy, ignored);
    }
    return error;
}

std::error_code ReplaceFile(const fs::path& path, std::string_view bytes, Backup* backup) {
    if (bytes.size() > LargestFile)
        return TooLargeToReadBack();
    std::error_code error = WriteThrough(Temporary(path), bytes);
    if (!error && backup)
        error = PutAside(path, *backup);
    if (!error)
        fs::rename(Temporary(path), path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(Temporary(path), ignored);
    } else if (const FileDescriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY); folder.IsOpen()) {
        fsync(folder.Number());
    }
    return error;
}

FileDescriptor::FileDescriptor(const fs::path& path, int flags)
    : m_Number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : m_Number(other.Release()) {}

int FileDescriptor::Release() { return std::exchange(m_Number, -1); }

FileDescriptor::~FileDescriptor() {
    if (IsOpen())
        close(m_Number);
}

} // namespace Engine
