/// Whole-file reading and writing. Failures throw with the file's name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

std::string ReadFile(const std::filesystem::path& path);

/// Makes the folders on the way. A reader sees the old file or the new one, never a part.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// The files below a folder that have the extension (".recipe"), sorted. None if the folder is missing.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension);

} // namespace Bake
