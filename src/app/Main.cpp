/// The player's program.

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/content/Resources.h"
#include "engine/input/WindowEvents.h"
#include "engine/platform/Browser.h"
#include "engine/platform/FailureBox.h"
#include "engine/platform/Window.h"
#include "engine/runtime/FailureReport.h"
#include "engine/runtime/FrameClock.h"
#include "engine/runtime/ProcessSetup.h"
#include "engine/storage/DataDirectory.h"

#include <CLI/CLI.hpp>

#include <random>

namespace {

using namespace Engine;

/// How often a minimised game looks whether it is back.
constexpr int PausedRate = 10;
constexpr glm::ivec2 IconSize{128};

// A missing or unreadable emblem is no failure: the window then just goes without this icon.
void ShowIcon(Window& window) {
    if (const std::optional<ResourceFile> file = Resources::Locate("Boot/Emblem", std::array{".svg"}))
        if (const std::optional<Bitmap> icon = Bitmap::FromSvg(file->ReadAll(), IconSize))
            window.SetIcon(*icon);
}

/// Fills in the data directory, which a report of a failure needs too.
void Play(Quoril::LaunchOptions& options) {
    RuntimeOptions& runtime = options.runtime;
    // A directory given with --data-dir is kept; the default fills in just for an empty one.
    if (runtime.dataDirectory.empty())
        runtime.dataDirectory = DataDirectory::Default("quoril");
    runtime.seed = std::random_device()();
    runtime.soundDevice = true;
    runtime.browser = OpenInBrowser;

    Quoril::Game game(runtime);
    Window window({.title = "Quoril", .size = runtime.screenSize, .fullscreen = options.fullscreen});
    ShowIcon(window);
    FrameClock clock;
    const std::function<void()> draw = [&window, &clock] {
        window.Draw();
        window.Present(clock.ShowTime());
    };
    float seconds = 0;
    // Empty at first, so it differs from both true and false and the first pass sets the screen
    // state; later passes do so on a change.
    std::optional<bool> lit;
    while (!Application::IsQuitting()) {
        // Time keeps adding up while the game is paused, since it is a step that takes it: ten
        // waits of 0.1 reach the next Step as 1.
        seconds += clock.WaitForFrame(Application::IsPaused() ? PausedRate : Application::FrameRate());
        if (const bool keepLit = Application::SleepTimeout() == Application::NeverSleep; keepLit != lit)
            window.KeepScreenLit(*(lit = keepLit));
        PumpWindowEvents();
        if (!Application::IsPaused())
            game.Step(std::exchange(seconds, 0), draw);
    }
}

} // namespace

int main(int argc, char** argv) {
    Engine::SetUpProcess();
    // Declared outside the try block so that the handler can still read the data directory that
    // Play filled in.
    Quoril::LaunchOptions options;
    try {
        CLI::App parser("Quoril, a 3D action role-playing game.", "quoril");
        Quoril::AddLaunchOptions(parser, options);
        // Zero is a valid exit code here, as after --help, so the test asks whether there is a
        // value and not what it is.
        if (const std::optional<int> exitCode = Quoril::ParseCommandLine(parser, argc, argv))
            return *exitCode;
        Play(options);
    } catch (const std::exception& failure) {
        ShowFailure("Quoril", ReportFailure(failure, options.runtime));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
