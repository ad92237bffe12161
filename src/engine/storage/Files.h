/// Whole-file reading and writing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file so that a crash or a power cut at any moment leaves the old content or the new, whole.
/// The old content stays behind at `backup`, if one is named.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                                          const std::filesystem::path& backup = {});

/// An open file of the operating system, closed with this object.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return m_Number >= 0; }
    int Number() const { return m_Number; }

private:
    int m_Number;
};

} // namespace Engine
