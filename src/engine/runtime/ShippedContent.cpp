/*
 * Looks for installed content relative to the running executable, else names two folders fixed
 * when the program was built.
 */
#include "engine/runtime/ShippedContent.h"

namespace Engine {

std::vector<std::filesystem::path> ShippedContent() {
    namespace fs = std::filesystem;
    std::error_code error;
    // A program at /usr/bin/game looks in /usr/share/quoril.
    const fs::path installed = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share/quoril";
    if (fs::exists(installed / "content", error))
        return {installed / "content", installed / "baked"};
    return {QUORIL_CONTENT_DIR, QUORIL_BAKED_DIR};
}

} // namespace Engine
