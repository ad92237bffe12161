/*
 * Plays each script of the tours folder in a forked child, up to four at a time, and counts the
 * pictures that this run made. RunTour starts the children in path order and reaps one whenever
 * all slots are taken. A child leaves through PlayAndExit, so it never comes back into the loop,
 * and its exit status carries the verdict that AwaitOne turns into an error here.
 */
#include "playtest/Tour.h"

#include "engine/base/Failure.h"
#include "engine/storage/DataDirectory.h"
#include "playtest/Script.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace Playtest {

namespace fs = std::filesystem;
namespace Log = Engine::Log;

namespace {

constexpr std::size_t ToursAtOnce = 4;

std::set<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
    std::set<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == extension)
            files.insert(entry.path());
    return files;
}

[[noreturn]] void PlayAndExit(Engine::RuntimeOptions options, const fs::path& script, const fs::path& folder) {
    // The fork copies the parent's count, so only errors logged from here on decide the status.
    const int errorsBefore = Log::ErrorCount();
    Attempt([&] {
        const Engine::TemporaryDirectory data;
        options.dataDirectory = data.Path();
        Player player(options);
        // Opened before the working directory changes, so that a relative script path still
        // resolves.
        std::ifstream lines(script);
        fs::current_path(folder);
        PlayScript(player, lines, script.filename().string());
    });
    // _exit flushes no stream, and it skips the exit handlers and static destructors inherited
    // from the parent.
    std::cout.flush();
    _exit(Log::ErrorCount() == errorsBefore ? EXIT_SUCCESS : EXIT_FAILURE);
}

void AwaitOne(std::map<pid_t, fs::path>& running) {
    int status = 0;
    // Takes whichever child ends first. Its status is also non-zero when a signal killed it.
    const auto ended = running.extract(wait(&status));
    if (ended && status != 0)
        Log::Error("The tour {} failed", ended.mapped().filename().string());
}

} // namespace

void RunTour(const Engine::RuntimeOptions& options, const fs::path& folder, Report& report) {
    fs::create_directories(folder);
    // The files' own clock, which may lag behind the system's.
    const fs::path stamp = folder / ".started";
    std::ofstream(stamp) << '\n';
    const fs::file_time_type start = fs::last_write_time(stamp);
    fs::remove(stamp);

    std::map<pid_t, fs::path> running;
    for (const fs::path& script : FilesIn(QUORIL_TOURS_DIR, ".txt")) {
        if (running.size() == ToursAtOnce)
            AwaitOne(running);
        const pid_t child = fork();
        if (child < 0)
            throw Engine::Failure("no further process can be started");
        if (child == 0)
            PlayAndExit(options, script, folder);
        running[child] = script;
    }
    while (!running.empty())
        AwaitOne(running);

    // The folder may hold pictures from earlier runs, which are not counted.
    const auto isNew = [start](const fs::path& picture) { return fs::last_write_time(picture) >= start; };
    report.Set("shots", std::ranges::count_if(FilesIn(folder, ".png"), isNew));
}

} // namespace Playtest
