#include "engine/storage/BackgroundWriter.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <utility>

namespace Engine {
namespace {

constexpr std::chrono::milliseconds RetryDelay{500};

} // namespace

BackgroundWriter::BackgroundWriter(std::filesystem::path path, std::filesystem::path backup)
    : m_Path(std::move(path)), m_Backup(std::move(backup)),
      m_Thread([this](const std::stop_token& stop) { Work(stop); }) {}

void BackgroundWriter::Write(Content content) {
    const std::scoped_lock lock(m_Mutex);
    m_Pending = std::move(content);
    ++m_Requested;
    m_Wake.notify_one();
}

bool BackgroundWriter::Flush() {
    std::unique_lock lock(m_Mutex);
    const std::uint64_t wanted = m_Requested;
    m_Done.wait(lock, [&] { return m_Written >= wanted || IsFailing(); });
    return m_Written >= wanted;
}

void BackgroundWriter::Work(const std::stop_token& stop) {
    const auto hasPending = [this] { return m_Pending != nullptr; };
    std::unique_lock lock(m_Mutex);
    while (m_Wake.wait(lock, stop, hasPending)) {
        const bool lastChance = stop.stop_requested();
        Content content = std::exchange(m_Pending, nullptr);
        const std::uint64_t generation = m_Requested;
        lock.unlock();
        const bool written = TryWrite(content);
        lock.lock();
        if (written)
            m_Written = generation;
        m_Done.notify_all();
        if (!written && !lastChance && !m_Wake.wait_for(lock, stop, RetryDelay, hasPending))
            m_Pending = std::move(content);
    }
}

bool BackgroundWriter::TryWrite(const Content& content) {
    const bool spare = m_SpareBackup;
    const std::error_code error = ReplaceFile(m_Path, content(), spare ? std::filesystem::path() : m_Backup);
    if (!error && spare)
        m_SpareBackup = false;
    const bool wasFailing = m_Error.exchange(error.value()) != 0;
    if (error && !wasFailing)
        Log::Error("{} cannot be written ({}); the game keeps trying", m_Path.string(), error.message());
    else if (!error && wasFailing)
        Log::Warning("{} is being written again", m_Path.string());
    return !error;
}

} // namespace Engine
