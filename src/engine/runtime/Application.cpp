#include "engine/runtime/Application.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <fstream>
#include <unistd.h>
#include <utility>

namespace Engine {

void Application::SetPaused(bool paused) {
    if (std::exchange(Self().m_Paused, paused) != paused)
        Self().m_PauseChanged.Raise(paused);
}

bool Application::OpenUrl(std::string_view address) {
    const std::string lowered = Lowered(address);
    const bool isWeb = lowered.starts_with("http://") || lowered.starts_with("https://");
    if (!isWeb || std::ranges::any_of(address, [](unsigned char letter) { return letter <= ' '; })) {
        Log::Warning("Only http and https addresses are opened, not \"{}\"", address);
        return false;
    }
    if (Self().m_Browser)
        Self().m_Browser(std::string(address));
    return true;
}

std::size_t Application::ResidentMemory() {
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::size_t Application::VirtualMemory() {
    std::size_t totalPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages;
    return totalPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace Engine
