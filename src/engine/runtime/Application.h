/// The running program as the game sees it: pausing, quitting, the frame rate and the way to the browser.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"

#include <string>

namespace Engine {

class Application : public Service<Application> {
public:
    /// Shows the page, and says whether a browser took it; one that refuses says why in the log.
    using Browser = std::function<bool(const std::string& address)>;

#ifdef __ANDROID__
    static constexpr bool IsPhone = true;
#else
    static constexpr bool IsPhone = false;
#endif

    explicit Application(Browser browser) : m_Browser(std::move(browser)) {}

    /// Ends the program after this frame.
    static void Quit() { Self().m_Quitting = true; }
    static bool IsQuitting() { return Self().m_Quitting; }
    /// Raised once as the program ends, while every node and service still exists.
    static Event<>& Ending() { return Self().m_Ending; }

    /// The window was minimised or has come back. No frames run in between.
    static void SetPaused(bool paused);
    static bool IsPaused() { return Self().m_Paused; }
    static Event<bool>& PauseChanged() { return Self().m_PauseChanged; }

    static int FrameRate() { return Self().m_FrameRate; }
    static void SetFrameRate(int framesPerSecond) { Self().m_FrameRate = framesPerSecond; }

    /// The screen's sleep time-out: NeverSleep keeps it lit while the game runs, SystemSleep leaves it to the system.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSleep = -2;
    static int SleepTimeout() { return Self().m_SleepTimeout; }
    static void SetSleepTimeout(int timeout) { Self().m_SleepTimeout = timeout; }

    /// Shows a web page. Anything but an http or https address is refused with a warning.
    static bool OpenUrl(std::string_view address);
    /// Shows a page that the game ships, an HTML file among its content, named by its path as any resource is.
    /// False when there is none.
    static bool OpenPage(std::string_view path);
    /// Raised with the address, or the file, of a page that no browser could show, so that the player can be told
    /// where it is.
    static Event<std::string>& PageNotOpened() { return Self().m_PageNotOpened; }

    /// The memory that the process holds, in bytes.
    static std::size_t ResidentMemory();
    /// The address space that it has reserved, in bytes.
    static std::size_t VirtualMemory();

private:
    static void Show(const std::string& address, const std::string& where);

    Browser m_Browser;
    Event<> m_Ending;
    Event<bool> m_PauseChanged;
    Event<std::string> m_PageNotOpened;
    int m_FrameRate = 60;
    int m_SleepTimeout = SystemSleep;
    bool m_Paused = false;
    bool m_Quitting = false;
};

} // namespace Engine
