/*
 * Routes each log line to an open file and to either a capturing list or the terminal, through one
 * process-wide set of sinks. The formatting helpers end in Write, which counts errors, takes the
 * sinks' mutex and then passes the text on. File and Capture objects switch those sinks when built
 * and switch them back or off when destroyed, so logging calls need no reference to either.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <utility>

namespace Engine::Log {
namespace {

// Indexed by the numeric value of Level, so the order must match the enum.
constexpr std::array LevelNames{"message", "warning", "error"};

struct Sinks {
    std::mutex mutex;
    std::ofstream file;
    std::filesystem::path path;
    std::size_t limit = 0;
    std::size_t written = 0;
    std::chrono::steady_clock::time_point opened;
    std::vector<Capture::Line>* capture = nullptr;

    // Needs the mutex held, as both callers do. A rename that fails, as when there is no earlier
    // file, is ignored; open then truncates whatever still stands at the path.
    void StartFile() {
        file.close();
        std::error_code ignored;
        std::filesystem::rename(path, std::filesystem::path(path) += ".1", ignored);
        file.open(path);
        written = 0;
    }

    void WriteToFile(Level level, std::string_view text) {
        const std::chrono::duration<double> age = std::chrono::steady_clock::now() - opened;
        fmt::memory_buffer line;
        fmt::format_to(std::back_inserter(line), "{:9.3f} {:7} {}\n", age.count(), LevelNames[int(level)], text);
        // The check comes before the write: with a limit of 100 and 90 bytes written, a line of 20
        // starts a new file and leaves `written` at 20. A line longer than the limit still goes
        // out whole.
        if (written + line.size() > limit)
            StartFile();
        file.write(line.data(), static_cast<std::streamsize>(line.size()));
        written += line.size();
        // Each line at once, so that a crash or a kill leaves the last ones to read, and the file can be followed.
        file.flush();
    }
};

// Built on first use, so logging also works from the initialisers of other static objects.
Sinks& TheSinks() {
    static Sinks sinks;
    return sinks;
}

std::atomic<int> errorCount;

} // namespace

void Write(Level level, std::string_view text) {
    if (level == Level::Error)
        ++errorCount;
    Sinks& sinks = TheSinks();
    const std::scoped_lock lock(sinks.mutex);
    if (sinks.file.is_open())
        sinks.WriteToFile(level, text);
    if (sinks.capture)
        sinks.capture->push_back({level, std::string(text)});
    else if (level != Level::Message)
        std::fprintf(stderr, "%s: %.*s\n", LevelNames[int(level)], static_cast<int>(text.size()), text.data());
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer text;
    fmt::vformat_to(std::back_inserter(text), format, args);
    Write(level, {text.data(), text.size()});
}

void Bug(std::string_view text) {
    // Lines held by a capture would be lost in the abort, so the text goes to the terminal
    // instead.
    TheSinks().capture = nullptr;
    Write(Level::Error, text);
    std::abort();
}

int ErrorCount() { return errorCount; }

File::File(const std::filesystem::path& path, std::size_t limit, Opening opening) {
    Sinks& sinks = TheSinks();
    const std::scoped_lock lock(sinks.mutex);
    sinks.path = path;
    sinks.limit = limit;
    sinks.opened = std::chrono::steady_clock::now();
    if (opening == Opening::Anew) {
        sinks.StartFile();
        return;
    }
    sinks.file.close();
    sinks.file.open(path, std::ios::app);
    std::error_code unknown;
    // What the file already holds counts towards the limit.
    const std::uintmax_t size = std::filesystem::file_size(path, unknown);
    sinks.written = unknown ? 0 : static_cast<std::size_t>(size);
}

File::~File() {
    const std::scoped_lock lock(TheSinks().mutex);
    TheSinks().file.close();
}

Capture::Capture() {
    // Captures nest: the inner one takes the lines and gives the place back when destroyed, so
    // they must end in reverse order of creation.
    const std::scoped_lock lock(TheSinks().mutex);
    m_Outer = std::exchange(TheSinks().capture, &m_Lines);
}

Capture::~Capture() {
    const std::scoped_lock lock(TheSinks().mutex);
    TheSinks().capture = m_Outer;
}

std::vector<std::string> Capture::Lines(Level level) const {
    const std::scoped_lock lock(TheSinks().mutex);
    std::vector<std::string> texts;
    for (const Line& line : m_Lines)
        if (line.level == level)
            texts.push_back(line.text);
    return texts;
}

int Capture::Count(std::string_view part) const {
    const std::scoped_lock lock(TheSinks().mutex);
    const auto holdsPart = [part](const Line& line) { return line.text.find(part) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(m_Lines, holdsPart));
}

} // namespace Engine::Log
