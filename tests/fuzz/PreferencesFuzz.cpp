/// The preference file, read as the game reads it at start-up, set aside when it is damaged and written again.

#include "FuzzInput.h"

#include "engine/base/Failure.h"
#include "engine/storage/Preferences.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = Fuzz::ScratchFolder() / "data";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    std::ofstream(folder / "preferences.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const Engine::Log::Capture quiet;
    try {
        Engine::Preferences preferences(folder);
        Engine::Preferences::GetString("SavesData");
        Engine::Preferences::SetInt("fuzz", 1);
        Engine::Preferences::Flush();
    } catch (const Engine::Failure&) {
        // A file that cannot even be set aside is reported, as it should be.
    }
    return 0;
}
