#include "engine/platform/Browser.h"

#include "engine/base/Log.h"

#include <SDL.h>

namespace Engine {

void OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("{} could not be opened: {}", address, SDL_GetError());
}

} // namespace Engine
