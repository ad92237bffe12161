/// Plays the shipped game without a person. The last line of output is one JSON object; the exit code is 0 only if the
/// command did what was asked and the game logged no error.

#include "app/CommandLine.h"
#include "engine/base/Failure.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataDirectory.h"
#include "playtest/ContentCheck.h"
#include "playtest/Report.h"
#include "playtest/Script.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

using namespace Playtest;
namespace Log = Engine::Log;

/// A command fills in its report also when it fails half way.
using Command = std::function<void(Player&, Report&)>;

/// The subcommands, each with its own options, and the one that the command line chose.
class Commands {
public:
    explicit Commands(CLI::App& parser) : m_Parser(parser) {
        parser.require_subcommand(1)->fallthrough();
        AddScript();
        AddContent();
    }

    const Command& Chosen() const { return m_Chosen; }

private:
    CLI::App& Add(const char* name, const char* description, Command command) {
        return *m_Parser.add_subcommand(name, description)->callback([this, command] { m_Chosen = command; });
    }

    void AddScript() {
        const auto run = [this](Player& player, Report& report) {
            std::ifstream file(m_Path);
            if (m_Path != "-" && !file)
                throw Engine::Failure(fmt::format("The script {} cannot be read", m_Path));
            Attempt([&] { PlayScript(player, m_Path == "-" ? std::cin : file, m_Path); });
            report.Set("scene", Engine::Scenes::Current());
        };
        Add("script", "Play a script", run).add_option("FILE", m_Path, "The script; - is standard input")->required();
    }

    void AddContent() {
        Add("content", "Load everything and follow every reference",
            [](Player&, Report& report) { report.Set("resources", CheckContent()); });
    }

    CLI::App& m_Parser;
    Command m_Chosen;
    std::string m_Path;
};

} // namespace

int main(int argc, char** argv) {
    CLI::App parser("Plays Quoril without a person, on a simulated clock.", "quoril-playtest");
    Quoril::LaunchOptions options;
    Quoril::AddLaunchOptions(parser, options);
    parser.add_option("--seed", options.runtime.seed, "The seed of the random numbers (1)")->option_text("N");
    const Commands commands(parser);
    if (const std::optional<int> exitCode = Quoril::ParseCommandLine(parser, argc, argv))
        return *exitCode;

    Report report;
    Attempt([&] {
        const Engine::TemporaryDirectory scratch;
        if (options.runtime.dataDirectory.empty())
            options.runtime.dataDirectory = scratch.Path();
        Player player(options.runtime);
        commands.Chosen()(player, report);
    });
    report.Set("errors", Log::ErrorCount());
    std::cout << report.ToJson() << '\n';
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
