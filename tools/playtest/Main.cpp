/// Plays the shipped game without a person. The last line of output is one JSON object; the exit code is 0 only if the
/// command did what was asked and the game logged no error.

#include "app/CommandLine.h"
#include "core/profile/PlayerDataManager.h"
#include "core/profile/SavesCheck.h"
#include "engine/base/Failure.h"
#include "engine/runtime/ProcessSetup.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataDirectory.h"
#include "playtest/Bench.h"
#include "playtest/ContentCheck.h"
#include "playtest/Monkey.h"
#include "playtest/Script.h"
#include "playtest/Tour.h"
#include "playtest/campaign/Campaign.h"

#include <CLI/CLI.hpp>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

using namespace Playtest;
namespace Log = Engine::Log;

/// The subcommands with their options, and the one that the command line chose.
class Commands {
public:
    // The parser keeps references to the members given here and the callbacks keep this object's
    // address, so it has to exist before the command line is parsed and must not move.
    explicit Commands(CLI::App& parser) : m_Parser(parser) {
        Quoril::AddLaunchOptions(parser, m_Options);
        parser.add_option("--seed", m_Options.runtime.seed, "The seed of the random numbers (1)")->option_text("N");
        parser.add_option("--fps", m_FramesPerSecond, "Frames in a simulated second (60)")->check(CLI::Range(10, 1000));
        // Set before the subcommands are added, since each takes over the fallthrough setting when
        // it is created. With it, --seed and --fps may also stand after the subcommand's name.
        parser.require_subcommand(1)->fallthrough();

        Add("script", "Play a script", &Commands::Script)
            .add_option("FILE", m_Path, "The script; - is standard input")
            ->required();
        Add("content", "Load everything and follow every reference", &Commands::Content);
        Add("tour", "Walk every screen and take its picture", &Commands::Tour)
            .add_option("DIR", m_Path, "Where the pictures go")
            ->required();
        CLI::App& campaign = Add("campaign", "Let the bot play from a new save", &Commands::Campaign);
        campaign.add_option("--job", m_Campaign.job, "warrior, archer or wizard")->required();
        campaign.add_option("--stages", m_Campaign.stages, "Stop after so many (all); 0 only reads the save")
            ->check(CLI::NonNegativeNumber);
        campaign
            .add_option("--kill-after-fall", m_Campaign.killAfterFall,
                        "Die by SIGKILL so many seconds after the first boss falls")
            ->check(CLI::NonNegativeNumber);
        Add("monkey", "Touch and type at random", &Commands::Monkey)
            .add_option("--frames", m_Frames, "How long to go on")
            ->required();
        CLI::App& bench = Add("bench", "Measure a sustained fight", &Commands::Bench);
        bench.add_option("--monsters", m_Bench.monsters, "How many fight at once (30)")->check(CLI::Range(1, 2000));
        bench.add_flag("--no-draw", m_Bench.noDraw, "Leave the picture out");
        bench.add_flag("--town", m_Bench.town, "Measure the town instead, with the hero that the save holds");
        bench.add_option("--frames", m_Bench.frames, "How many are measured, after a tenth as many (1800)")
            ->check(CLI::Range(1, 1'000'000));
    }

    /// The bench reports the process's peak memory.
    bool CountsPeakMemory() const { return m_Chosen == &Commands::Bench; }

    /// The report holds what was found, also when the command failed half way.
    const Report& Run() {
        // An exception from the command ends here as a logged error, so the game is still torn
        // down and the report still written.
        Attempt([this] { (this->*m_Chosen)(); });
        Attempt([this] { m_Player.reset(); });
        // Read after the teardown, so that errors logged while the game ends are counted too.
        m_Report.Set("errors", Log::ErrorCount());
        return m_Report;
    }

private:
    using Command = void (Commands::*)();

    // The callback just notes the choice, and Run carries it out after parsing. That lets main
    // fork for the bench before a game exists.
    CLI::App& Add(const char* name, const char* description, Command command) {
        return *m_Parser.add_subcommand(name, description)->callback([this, command] { m_Chosen = command; });
    }

    /// After the start and after each battle, as after every change of scene, the saved game keeps its rules.
    Player& StartGame() {
        if (m_Options.runtime.dataDirectory.empty())
            m_Options.runtime.dataDirectory = m_Scratch.emplace().Path();
        // Built in place, because the game's calendar holds the player's address.
        Player& player = m_Player.emplace(m_Options.runtime, m_FramesPerSecond);
        // Scenes that load while m_bInit is still false are let pass, as there is no initialised
        // profile to check.
        Engine::Scenes::Loaded().Subscribe([](std::string_view) {
            if (Quoril::PlayerDataManager::m_bInit)
                Quoril::CheckStoredSaves();
        });
        return player;
    }

    void Script() {
        // Opened before the game starts, so that a wrong path fails early. For - the stream is not
        // used, and whether it opened does not matter.
        std::ifstream file(m_Path);
        if (m_Path != "-" && !file)
            throw Engine::Failure(fmt::format("The script {} cannot be read", m_Path));
        Player& player = StartGame();
        // A failing line is logged here instead of leaving the method, so the report still names
        // the scene in which the script stopped.
        Attempt([&] { PlayScript(player, m_Path == "-" ? std::cin : file, m_Path); });
        m_Report.Set("scene", Engine::Scenes::Current());
    }

    void Content() {
        StartGame();
        m_Report.Set("resources", CheckContent());
    }

    // Takes the options instead of a started player, so m_Player stays empty and the reset in Run
    // does nothing.
    void Tour() { RunTour(m_Options.runtime, m_Path, m_Report); }
    void Campaign() { RunCampaign(StartGame(), m_Campaign, m_Report); }
    // One --seed feeds both the game's runtime and the monkey's own choices.
    void Monkey() { RunMonkey(StartGame(), m_Frames, m_Options.runtime.seed, m_Report); }
    void Bench() { RunBench(StartGame(), m_Bench, m_Report); }

    CLI::App& m_Parser;
    // Null until a callback sets it. Run calls it unchecked and relies on require_subcommand(1) to
    // refuse a command line without a subcommand.
    Command m_Chosen = nullptr;
    Quoril::LaunchOptions m_Options;
    int m_FramesPerSecond = 60;
    std::string m_Path;
    std::uint64_t m_Frames = 0;
    BenchOptions m_Bench;
    CampaignOptions m_Campaign;

    // Declared before m_Player, so that it is destroyed after the game that uses the directory.
    std::optional<Engine::TemporaryDirectory> m_Scratch;
    std::optional<Player> m_Player;
    Report m_Report;
};

// A single write may take just part of the text, so the rest is offered again. On an error other
// than an interruption it gives up without a word; the parent notices by the missing closing
// brace.
void WriteAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Reads until the end of the stream, which comes once every copy of the pipe's writing end is
// closed. An error returns what has arrived so far.
std::string ReadAll(int file) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t got; (got = read(file, buffer.data(), buffer.size())) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return text;
}

/// Runs the commands in a child process and prints its report with the child's peak memory, as the system counts it
/// once the child has ended: the figure that /usr/bin/time reports. Read from inside, it fell up to 1.7 MiB short.
int RunCountingPeakMemory(Commands& commands) {
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0)
        throw Engine::Failure("The bench cannot open a pipe to the process that it measures");
    // Text still in the buffer would be copied into the child by the fork and printed twice.
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0)
        throw Engine::Failure("The bench cannot start the process that it measures");
    if (child == 0) {
        close(channel[0]);
        WriteAll(channel[1], commands.Run().ToJson());
        close(channel[1]);
        // The errors were logged in the child's own copy of the counter, so its exit code has to
        // carry the verdict to the parent.
        std::exit(Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // As long as the parent held this end open, ReadAll would never see the end of the stream.
    close(channel[1]);
    // Read before waiting: a report larger than the pipe's buffer would block the child in write
    // while the parent waited for it to end.
    std::string report = ReadAll(channel[0]);
    close(channel[0]);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    // The shortest whole report is {}, and a whole one ends with a brace; anything else was cut
    // off.
    if (report.size() < 2 || report.back() != '}')
        throw Engine::Failure("The measured process ended without a report");
    // For example, 100000 KiB are 97.65625 MiB, which is reported as 97.7.
    Report peak;
    // The system counts in KiB; a tenth of a MiB is as fine as the figure is steady.
    peak.Set("peak_rss_mib", std::round(static_cast<double>(usage.ru_maxrss) / 1024 * 10) / 10);
    // Joins two objects into one: {"errors":0} loses its last brace, then gets a comma and
    // "peak_rss_mib":97.7} without the first brace. An empty report leaves a lone { and needs no
    // comma.
    report.pop_back();
    std::cout << report << (report.size() > 1 ? "," : "") << peak.ToJson().substr(1) << '\n';
    // A child that a signal ended has no exit code, and counts as failed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    Engine::SetUpProcess();
    try {
        CLI::App parser("Plays Quoril without a person, on a simulated clock.", "quoril-playtest");
        Commands commands(parser);
        // A value means that the run ends here with that code, before any command has started.
        if (const std::optional<int> exitCode = Quoril::ParseCommandLine(parser, argc, argv))
            return *exitCode;
        if (commands.CountsPeakMemory())
            return RunCountingPeakMemory(commands);
        std::cout << commands.Run().ToJson() << '\n';
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
    // Run turns a command's exceptions into logged errors, so the error count is what tells
    // failure from success here.
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
