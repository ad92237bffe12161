#include "engine/storage/DataDirectory.h"

#include "engine/base/Failure.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void FailUnwritable(const fs::path& path, std::string_view reason) {
    throw Failure(fmt::format("The data directory {} cannot be written ({}). Mend its permissions, or choose another "
                              "with --data-dir.",
                              path.string(), reason));
}

fs::path Created(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error)
        FailUnwritable(path, error.message());
    return fs::absolute(path);
}

} // namespace

DataDirectory::DataDirectory(const fs::path& path) : m_Path(Created(path)), m_Lock(m_Path / "lock", O_RDWR | O_CREAT) {
    if (!m_Lock.IsOpen() || access(m_Path.c_str(), W_OK) != 0)
        FailUnwritable(m_Path, std::strerror(errno));
    if (flock(m_Lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw Failure(fmt::format("Another copy of the game is using {}. Close it first, or choose another directory "
                                  "with --data-dir.",
                                  m_Path.string()));
}

fs::path DataDirectory::Default(std::string_view name) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share" / name;
    throw Failure("Neither XDG_DATA_HOME nor HOME is set. Name a directory for the saved game with --data-dir.");
}

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = fs::temp_directory_path() / "quoril-XXXXXX";
    if (!mkdtemp(pattern.data()))
        FailUnwritable(pattern, std::strerror(errno));
    m_Path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}

} // namespace Engine
