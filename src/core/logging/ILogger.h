/// Where the data-set loader reports to.
#pragma once

#include "core/Singleton.h"
#include "engine/base/Log.h"

namespace Quoril {

// The named calls all end in Write, the one function a logger has to supply.
class ILogger {
public:
    virtual ~ILogger() = default;

    void Info(std::string_view s) { Write(Level::Message, s); }
    void Log(std::string_view s) { Write(Level::Warning, s); }
    void Error(std::string_view s) { Write(Level::Error, s); }

    // Only reports: execution goes on after a failed condition, so the caller must still handle
    // it.
    void Assert(bool condition, std::string_view s) {
        if (!condition)
            Error(s);
    }

    template <class... Args>
    void InfoFormat(fmt::format_string<Args...> format, Args&&... args) {
        Info(fmt::format(format, std::forward<Args>(args)...));
    }

    /// A message, unlike Log.
    template <class... Args>
    void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        InfoFormat(format, std::forward<Args>(args)...);
    }

    template <class... Args>
    void ErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        Error(fmt::format(format, std::forward<Args>(args)...));
    }

protected:
    using Level = Engine::Log::Level;

    virtual void Write(Level level, std::string_view text) = 0;
};

class EngineLogger : public Singleton<EngineLogger>, public ILogger {
    void Write(Level level, std::string_view text) override { Engine::Log::Write(level, text); }
};

// Discards the text, though the Format calls still build it first.
class DummyLogger : public ILogger {
    void Write(Level, std::string_view) override {}
};

/// Holds the logger of the text checks, which is silent unless a tool sets another.
class LogHelper : public LogicSingleton<LogHelper> {
public:
    ILogger& Log() const { return *m_Log; }
    // Takes ownership and destroys the previous logger, so a reference kept from Log() dangles.
    // Null must not be passed, since Log() dereferences the pointer.
    void SetLogger(std::unique_ptr<ILogger> log) { m_Log = std::move(log); }

private:
    // Starts with a silent logger so that Log() has an object before any SetLogger call.
    std::unique_ptr<ILogger> m_Log = std::make_unique<DummyLogger>();
};

} // namespace Quoril
