#include "engine/platform/Browser.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <SDL.h>
#include <cstdlib>
#include <unistd.h>

namespace Engine {
namespace {

/// A desktop's browser is reached through xdg-open, which SDL starts from a process of its own: where there is none,
/// SDL cannot tell, and reports success.
bool HasOpener() {
#if defined(__linux__) && !defined(__ANDROID__)
    const char* path = std::getenv("PATH");
    for (const std::string_view folder : Split(path ? path : "", ':'))
        if (!folder.empty() && access(fmt::format("{}/xdg-open", folder).c_str(), X_OK) == 0)
            return true;
    return false;
#else
    return true;
#endif
}

} // namespace

bool OpenInBrowser(const std::string& address) {
    if (!HasOpener()) {
        Log::Warning("{} could not be opened: there is no xdg-open", address);
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("{} could not be opened: {}", address, SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Engine
