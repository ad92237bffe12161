#include "engine/storage/Files.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

fs::path Temporary(fs::path path) { return path += ".tmp"; }

std::error_code WriteThrough(const fs::path& path, std::string_view bytes) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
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

/// Gives the file a second name. A rename would leave a moment without the file itself.
void KeepAs(const fs::path& path, const fs::path& backup) {
    std::error_code error;
    fs::remove(Temporary(backup), error);
    fs::create_hard_link(path, Temporary(backup), error);
    if (error)
        fs::copy_file(path, Temporary(backup), error);
    if (!error)
        fs::rename(Temporary(backup), backup, error);
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    const FileDescriptor file(path, O_RDONLY);
    if (!file.IsOpen())
        return std::nullopt;
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (const ssize_t count = read(file.Number(), block.data(), block.size())) {
        if (count > 0)
            bytes.append(block.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

std::error_code ReplaceFile(const fs::path& path, std::string_view bytes, const fs::path& backup) {
    std::error_code error = WriteThrough(Temporary(path), bytes);
    if (!error) {
        if (!backup.empty())
            KeepAs(path, backup);
        fs::rename(Temporary(path), path, error);
    }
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

FileDescriptor::~FileDescriptor() {
    if (IsOpen())
        close(m_Number);
}

} // namespace Engine
