#include "engine/platform/Browser.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

bool IsWebAddress(std::string_view address) {
    const std::string lowered = Lowered(address);
    return (lowered.starts_with("http://") || lowered.starts_with("https://")) &&
           std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' '; });
}

void OpenInBrowser(const std::string& address) {
    if (!IsWebAddress(address))
        Log::Warning("\"{}\" is no web address, and is not opened", address);
    else if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("{} could not be opened: {}", address, SDL_GetError());
}

} // namespace Engine
