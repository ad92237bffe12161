/*
 * Follows the --size option from its text to the window that opens. The fixture parses a command
 * line and copies the result into the engine's options, and the test then restarts the engine and
 * reads the screen size. Text that is no size has to be refused earlier, by the parser, with exit
 * code 2.
 */
#include "app/CommandLine.h"
#include "engine/base/Screen.h"
#include "support/EngineTest.h"

#include <CLI/CLI.hpp>

namespace Quoril {
namespace {

struct Asked {
    const char* size;
    glm::ivec2 opens;
    bool raised;
};

// GoogleTest finds this function through the argument's type and uses it to show the case in its
// messages.
void PrintTo(const Asked& asked, std::ostream* out) { *out << asked.size; }

/// The engine started as the game starts it, from its command line.
class LaunchOptions : public EngineTest, public testing::WithParamInterface<Asked> {
protected:
    void SetUp() override {
        CLI::App parser;
        // Qualified because inside this class the bare name means the fixture itself.
        Quoril::LaunchOptions options;
        AddLaunchOptions(parser, options);
        const char* const argv[]{"quoril", "--size", GetParam().size};
        ASSERT_EQ(ParseCommandLine(parser, 3, argv), std::nullopt);
        m_Options.screenSize = options.runtime.screenSize;
        m_Options.smallestScreen = options.runtime.smallestScreen;
    }
};

TEST_P(LaunchOptions, AWindowTooSmallToReadIsRaisedAndTheLogSaysSo) {
    Engine::Log::Capture log;
    // The capture has to exist before the restart, since the message is logged while the engine
    // starts.
    Restart();
    EXPECT_EQ(glm::ivec2(Engine::Screen::Size()), GetParam().opens);
    EXPECT_EQ(log.Count("cannot be smaller than 640x480"), GetParam().raised ? 1 : 0);
}

// Each side is raised on its own: 320x900 becomes 640x900 and keeps its height. 640x480 lies
// exactly on the limit and passes without a message.
INSTANTIATE_TEST_SUITE_P(Sizes, LaunchOptions,
                         testing::Values(Asked{"1x1", {640, 480}, true}, Asked{"200x150", {640, 480}, true},
                                         Asked{"640x360", {640, 480}, true}, Asked{"320x900", {640, 900}, true},
                                         Asked{"2400x400", {2400, 480}, true}, Asked{"640x480", {640, 480}, false},
                                         Asked{"1280x720", {1280, 720}, false}));

TEST(LaunchOptionsRefused, SizesThatAreNoSizesEndTheProgramAsAUsageError) {
    for (const char* size : {"0x480", "640x0", "-640x480", "640x", "x480", "640", "640x480x2", "8193x480", "6a0x480"}) {
        CLI::App parser;
        Quoril::LaunchOptions options;
        AddLaunchOptions(parser, options);
        const char* const argv[]{"quoril", "--size", size};
        EXPECT_EQ(ParseCommandLine(parser, 3, argv), 2) << size;
    }
}

} // namespace
} // namespace Quoril
