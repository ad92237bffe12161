/// The three-level log. Everything goes to the log file; the terminal shows warnings and errors. Safe on any thread.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Log {

enum class Level { Message, Warning, Error };

void Write(Level level, std::string_view text);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Message(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Message, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}

/// Reports a mistake in the program itself and aborts.
[[noreturn]] void Bug(std::string_view text);

/// The number of errors logged since the program started.
int ErrorCount();

/// Sends the log to a file while it lives. A full file moves to "<name>.1", so the two together stay bounded.
class File {
public:
    static constexpr std::size_t DefaultLimit = 1 << 20;
    /// Whether a file left by an earlier run moves aside, or is added to.
    enum class Opening { Anew, Continuing };

    explicit File(const std::filesystem::path& path, std::size_t limit = DefaultLimit, Opening opening = Opening::Anew);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;
};

/// Keeps what is logged while it lives, in place of the terminal.
class Capture {
public:
    struct Line {
        Level level;
        std::string text;
    };

    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    /// The texts of one level, oldest first.
    std::vector<std::string> Lines(Level level) const;
    /// How many lines of any level hold `part`.
    int Count(std::string_view part) const;

private:
    std::vector<Line> m_Lines;
    std::vector<Line>* m_Outer;
};

} // namespace Engine::Log
