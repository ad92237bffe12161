#include "engine/platform/Browser.h"

#include "engine/base/Log.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <chrono>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#else
#include <SDL.h>
#endif

namespace Engine {

#if defined(__linux__) && !defined(__ANDROID__)

namespace {

/// xdg-open ends at once when it finds no browser, or when it hands the page to one that runs already; a browser that
/// it starts itself may keep it waiting, and then has the page.
constexpr auto OpenerPatience = std::chrono::seconds(1);

} // namespace

// SDL starts xdg-open from a process of its own, and so reports success also where there is none, or where it finds no
// browser. Here the game starts it, and hears how it ends.
bool OpenInBrowser(const std::string& address) {
    std::string program = "xdg-open", argument = address;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ); error != 0) {
        Log::Warning("{} could not be opened: xdg-open does not start ({})", address, std::strerror(error));
        return false;
    }
    int status = 0;
    for (const auto deadline = std::chrono::steady_clock::now() + OpenerPatience;;) {
        const pid_t ended = waitpid(opener, &status, WNOHANG);
        if (ended == opener)
            break;
        // Where children are reaped elsewhere, how the opener ended cannot be known.
        if (ended < 0)
            return true;
        if (std::chrono::steady_clock::now() >= deadline) {
            std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return true;
    Log::Warning("{} could not be opened: xdg-open found no browser for it", address);
    return false;
}

#else

bool OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0)
        return true;
    Log::Warning("{} could not be opened: {}", address, SDL_GetError());
    return false;
}

#endif

} // namespace Engine
