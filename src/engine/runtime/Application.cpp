/*
 * Carries out the program's dealings with the system: announcing pauses, passing pages to the
 * browser and reading memory use. OpenUrl and OpenPage check or build an address and leave the
 * rest to Show, which reports a failure through PageNotOpened and not through their results.
 */
#include "engine/runtime/Application.h"

#include "engine/base/Text.h"
#include "engine/content/Resources.h"
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <fstream>
#include <unistd.h>
#include <utility>

namespace Engine {

void Application::SetPaused(bool paused) {
    // Listeners hear only of real changes; setting the same state twice raises nothing.
    if (std::exchange(Self().m_Paused, paused) != paused)
        Self().m_PauseChanged.Raise(paused);
}

bool Application::OpenUrl(std::string_view address) {
    const std::string lowered = Lowered(address);
    const bool isWeb = lowered.starts_with("http://") || lowered.starts_with("https://");
    // Taken as unsigned, the bytes of letters beyond ASCII lie above the space; as negative chars
    // they would be refused.
    if (!isWeb || std::ranges::any_of(address, [](unsigned char letter) { return letter <= ' '; })) {
        Log::Warning("Only http and https addresses are opened, not \"{}\"", address);
        return false;
    }
    Show(std::string(address), std::string(address));
    return true;
}

bool Application::OpenPage(std::string_view path) {
    constexpr std::array Extensions{".html"};
    const std::optional<ResourceFile> page = Resources::Locate(path, Extensions);
    if (!page)
        return false;
    std::string address = "file://";
    for (const std::filesystem::path& step : std::filesystem::absolute(page->file).relative_path())
        address += '/' + PercentEncode(step.string());
    Show(address, std::filesystem::absolute(page->file).lexically_normal().string());
    return true;
}

void Application::Show(const std::string& address, const std::string& where) {
    if (!Self().m_Browser)
        Log::Warning("There is no browser to show {}", where);
    else if (Self().m_Browser(address))
        return;
    Self().m_PageNotOpened.Raise(where);
}

std::size_t Application::ResidentMemory() {
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    // The first two numbers of statm count pages, not bytes. If the file cannot be read, the
    // result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::size_t Application::VirtualMemory() {
    std::size_t totalPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages;
    return totalPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace Engine
