/*
 * Reads and writes whole files and lists folders, with a temporary file and a rename behind each
 * write.
 */
#include "bake/driver/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

namespace Bake {
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    // A file that shrank after its size was taken fails here, instead of giving bytes padded with
    // zeros.
    if (error || !stream.read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    static std::atomic<unsigned> serial;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);

    // The process id and the serial keep writers of the same path apart. The file lies beside its
    // target, so the rename stays within one folder.
    const fs::path temporary = fmt::format("{}.{}-{}.tmp", path.string(), getpid(), serial++);
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a full disk may show only now; the stream is tested after
    // this.
    stream.close();
    if (stream)
        fs::rename(temporary, path, error);
    if (!stream || error) {
        fs::remove(temporary, error);
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    // Directory iteration has no fixed order.
    std::ranges::sort(files);
    return files;
}

} // namespace Bake
