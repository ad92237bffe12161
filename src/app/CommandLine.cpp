/*
 * Declares the shared options on a CLI11 parser and parses the command line into LaunchOptions.
 * AddLaunchOptions has to run first, and its options object must outlive the parse, because the
 * parser stores into it by reference.
 */
#include "app/CommandLine.h"

#include "app/Version.h"
#include "engine/base/Text.h"
#include "engine/platform/Window.h"
#include "engine/runtime/ShippedContent.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace Quoril {
namespace {

constexpr int UsageError = 2;
/// A side under the window's smallest is raised to it later, with a warning, so any positive one is taken here.
constexpr int ShortestSide = 1;
constexpr int LongestSide = 8192;

// Trailing characters stop the conversion short of the end and are rejected, as in 72a. Empty or
// overflowing text leaves side at 0, which the range check refuses.
int ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, side).ptr != end || side < ShortestSide || side > LongestSide)
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, such as 1280x720, each from {} to {}", ShortestSide, LongestSide));
    return side;
}

glm::ivec2 ParseSize(std::string_view text) {
    // TakeUntil takes the width off the front of text, so it has to run before the rest is read as
    // the height: 1280x720 gives 1280, then 720.
    const int width = ParseSide(Engine::TakeUntil(text, 'x'));
    return {width, ParseSide(text)};
}

} // namespace

void AddLaunchOptions(CLI::App& parser, LaunchOptions& options) {
    Engine::RuntimeOptions& runtime = options.runtime;
    runtime.contentFolders = Engine::ShippedContent();
    runtime.smallestScreen = Engine::Window::SmallestSize;
    parser.set_version_flag("--version", parser.get_name() + " " + Version);
    parser.add_option("--data-dir", runtime.dataDirectory, "Where the saved game and the log are kept")
        ->option_text("DIR");
    parser.add_option("--settings", runtime.settingsFile, "A JSON file that overrides the shipped settings key by key")
        ->option_text("FILE")
        ->check(CLI::ExistingFile);
    const auto setSize = [&runtime](const std::string& text) { runtime.screenSize = ParseSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "The window's size in pixels (1280x720)")
        ->option_text("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_option("--language", runtime.language, "The language for this run")->option_text("en|ru");
}

std::optional<int> ParseCommandLine(CLI::App& parser, int argc, const char* const* argv) {
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Requests for help and the version also arrive as exceptions; exit prints their text and
        // gives 0. Every other code becomes UsageError.
        return parser.exit(error) == 0 ? 0 : UsageError;
    }
    return std::nullopt;
}

} // namespace Quoril
