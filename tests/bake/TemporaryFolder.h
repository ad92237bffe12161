/// A folder that lives as long as a test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Bake {

class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the folder's real name over the X's, so it needs a string that it may
        // change.
        std::string pattern = std::filesystem::temp_directory_path() / "quoril-bake-XXXXXX";
        m_Path = mkdtemp(pattern.data());
    }
    // A copy would remove the folder while the first owner still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(m_Path); }

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::string& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

} // namespace Bake
