/// Whole-file reading and writing.
#pragma once

#include "engine/base/Failure.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

/// The most that one file may hold: far more than the game writes or ships, and far less than a phone's memory.
constexpr std::size_t LargestFile = std::size_t(64) << 20;

/// Why a file could not be read. Its text names the file and says what stands in the way.
class FileFailure : public Failure {
public:
    enum class Kind {
        /// Nothing stands at the path.
        Missing,
        /// Something stands there that holds no content to read: a pipe, a device, a folder, a link to nothing, or a
        /// file too large.
        Unusable,
        /// A file that the system does not let the game read, for want of permission or through a fault of the disk.
        Unreadable,
    };

    /// `error` is the system's number for what stands in the way, where the system gave one.
    FileFailure(const std::filesystem::path& path, Kind kind, std::string reason, int error = 0);

    Kind GetKind() const { return m_Kind; }
    /// What is wrong, without the file's name.
    const std::string& Reason() const { return m_Reason; }
    /// The system's number for the cause of an Unreadable file; 0 where it gave none.
    int Error() const { return m_Error; }

private:
    Kind m_Kind;
    std::string m_Reason;
    int m_Error;
};

/// An open file of the operating system, closed with this object.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags);
    FileDescriptor(FileDescriptor&& other) noexcept;
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;

    bool IsOpen() const { return m_Number >= 0; }
    int Number() const { return m_Number; }
    /// Hands the number over to a new owner, which closes it.
    int Release();

private:
    int m_Number;
};

/// Opens a file that is read from outside the program: it must be a regular file of at most `limit` bytes. Never waits
/// for the writer of a pipe. Anything else is a FileFailure.
FileDescriptor OpenRegularFile(const std::filesystem::path& path, std::size_t limit = LargestFile);

/// The whole content of a file, under the rules of OpenRegularFile; what cannot be read is a FileFailure.
std::string ReadRegularFile(const std::filesystem::path& path, std::size_t limit = LargestFile);

/// At most the first `count` bytes of a file, under the rules of OpenRegularFile.
std::string ReadFileStart(const std::filesystem::path& path, std::size_t count);

/// The whole of a file as ReadRegularFile reads it, or nothing for any failure.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Gives what stands at `path` a second name, `copy`, which must be free: a link where the file system allows one, or
/// else a copy. The first name stays.
[[nodiscard]] std::error_code KeepCopy(const std::filesystem::path& path, const std::filesystem::path& copy);

/// Where the content that ReplaceFile replaces goes, and what became of it.
struct Backup {
    enum class Use {
        /// The old content stays behind at `path`.
        Keep,
        /// The old content goes, and whatever stands at `path` stays as it is.
        Leave,
        /// The old content goes, and so does what stands at `path`, before the new content takes its place: nothing
        /// from before comes back.
        Remove,
    };

    std::filesystem::path path;
    Use use = Use::Keep;
    /// Why the old content could not be kept, though the new one was written.
    std::error_code failure;
};

/// Why ReplaceFile refuses content beyond LargestFile. It is not the system's "file too large", which a limit on the
/// size of files gives, so that a player can be told which of the two stands in the way.
inline std::error_code TooLargeToReadBack() { return std::make_error_code(std::errc::value_too_large); }

/// Replaces the file so that a crash or a power cut at any moment leaves the old content or the new, whole.
/// Content beyond LargestFile is refused with TooLargeToReadBack, and the old content stays: the game would not read
/// it back.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                                          Backup* backup = nullptr);

} // namespace Engine
