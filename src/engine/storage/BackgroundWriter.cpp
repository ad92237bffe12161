/*
 * Writes one file from its own thread, so that callers of Write do not wait for the disk. Write
 * numbers each content and puts it in a single slot; Work takes the newest, writes it unlocked and
 * then records its number. SpareBackup and DropBackup mark the number of the next content, which
 * Work compares with its counters to decide what happens to the backup. Flush and WaitForDrop
 * sleep until those counters catch up.
 */
#include "engine/storage/BackgroundWriter.h"

#include "engine/base/Log.h"

#include <utility>

namespace Engine {
namespace {

constexpr std::chrono::milliseconds RetryDelay{500};

} // namespace

// The thread may run Work at once, so every member it uses must be initialised before m_Thread.
BackgroundWriter::BackgroundWriter(std::filesystem::path path, std::filesystem::path backup)
    : m_Path(std::move(path)), m_Backup(std::move(backup)),
      m_Thread([this](const std::stop_token& stop) { Work(stop); }) {}

void BackgroundWriter::Write(Content content) {
    const std::scoped_lock lock(m_Mutex);
    // Replaces content that is still waiting; its number is passed over, and writing a later one
    // counts for it too.
    m_Pending = std::move(content);
    ++m_Requested;
    m_Wake.notify_one();
}

void BackgroundWriter::SpareBackup() {
    const std::scoped_lock lock(m_Mutex);
    // With 4 contents handed in this becomes 5: writes leave the backup alone until number 5 is on
    // the disk, and number 6 is the first to keep one again.
    m_SpareUntil = m_Requested + 1;
}

void BackgroundWriter::DropBackup() {
    const std::scoped_lock lock(m_Mutex);
    // This does not wake the thread. The drop comes with the next Write, so WaitForDrop blocks
    // until there is one.
    m_DropFrom = m_Requested + 1;
}

bool BackgroundWriter::WaitForDrop() {
    std::unique_lock lock(m_Mutex);
    const std::uint64_t drop = m_DropFrom;
    m_Done.wait(lock, [&] { return m_Tried >= drop; });
    return m_Dropped >= drop;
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
    // After a stop request the wait still returns true while content is pending, so the loop ends
    // only once the slot is empty.
    while (m_Wake.wait(lock, stop, hasPending)) {
        // Read before the write: if the stop comes during a write that fails, the content goes
        // back into the slot and gets one more try.
        const bool lastChance = stop.stop_requested();
        Content content = std::exchange(m_Pending, nullptr);
        const std::uint64_t generation = m_Requested;
        using enum Backup::Use;
        // Removal outranks sparing. With m_DropFrom 5, content 4 does not remove the backup,
        // content 5 does, and once 5 is written the condition no longer holds.
        const Backup::Use use = m_DropFrom > m_Written && generation >= m_DropFrom ? Remove
                                : m_SpareUntil > m_Written                         ? Leave
                                                                                   : Keep;
        lock.unlock();
        const bool written = TryWrite(content, use);
        const bool dropped = use == Remove && (written || Forget());
        lock.lock();
        m_Tried = generation;
        if (written)
            m_Written = generation;
        if (dropped)
            m_Dropped = generation;
        m_Done.notify_all();
        // Until the backup can be kept, each try gives it a new chance.
        if ((!written || m_BackupError != 0) && !lastChance && !m_Wake.wait_for(lock, stop, RetryDelay, hasPending))
            m_Pending = std::move(content);
    }
}

bool BackgroundWriter::Forget() {
    std::error_code error;
    bool removed = false;
    // The backup first: a file left alone is what the start before the wipe would have found anyway.
    for (const std::filesystem::path& path : {m_Backup, m_Path}) {
        // A file that does not exist is no error here, so a repeated Forget succeeds and logs no
        // second warning.
        removed |= std::filesystem::remove(path, error);
        if (error) {
            if (std::exchange(m_ForgetError, error.value()) != error.value())
                Log::Error("{} cannot be removed ({}), so what the game was told to forget may come back",
                           path.string(), error.message());
            return false;
        }
    }
    m_ForgetError = 0;
    if (removed)
        Log::Warning("{} is removed with its backup, since what the game was told to forget cannot be written over",
                     m_Path.string());
    return true;
}

bool BackgroundWriter::TryWrite(const Content& content, Backup::Use use) {
    Backup backup{m_Backup, use};
    const std::error_code error = ReplaceFile(m_Path, content(), &backup);
    // Only this thread changes the errors; each is logged before others can see it change.
    const bool wasFailing = m_Error != 0;
    if (error && !wasFailing)
        Log::Error("{} cannot be written ({}); the game keeps trying", m_Path.string(), error.message());
    else if (!error && wasFailing)
        Log::Warning("{} is being written again", m_Path.string());
    // Set even on failure, before Work notifies, so that a waiting Flush sees it and gives up.
    m_Error = error.value();
    if (error)
        return false;
    const bool backupWasFailing = m_BackupError != 0;
    if (backup.failure && !backupWasFailing)
        Log::Error("{} cannot be kept as {} ({}), which stays as it was; the game keeps trying", m_Path.string(),
                   m_Backup.filename().string(), backup.failure.message());
    else if (!backup.failure && backupWasFailing)
        Log::Warning("{} is kept as {} again", m_Path.string(), m_Backup.filename().string());
    m_BackupError = backup.failure.value();
    return true;
}

} // namespace Engine
