/// Finds the content that belongs to this program.
#pragma once

#include <filesystem>
#include <vector>

namespace Engine {

/// The installed content beside the program if there is any, else content/ and the baked art of the source tree.
std::vector<std::filesystem::path> ShippedContent();

} // namespace Engine
