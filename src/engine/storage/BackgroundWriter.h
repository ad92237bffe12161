/// Keeps one file up to date from a thread of its own. Only the newest content is written; a failed write is retried.
#pragma once

#include "engine/storage/Files.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace Engine {

class BackgroundWriter {
public:
    /// Makes the file's content; it runs on the writing thread.
    using Content = std::function<std::string()>;

    BackgroundWriter(std::filesystem::path path, std::filesystem::path backup);

    void Write(Content content);
    /// What the file holds now may not take the backup's place: every write leaves the backup as it is until one that
    /// was handed in after this call has reached the disk.
    void SpareBackup();
    /// What the backup holds may not come back: the next write removes it before the file is replaced, and leaves
    /// none behind. Until a write from then on has reached the disk, one that cannot be made removes the backup and
    /// the file instead, which needs no room on the disk: the next start then finds nothing, as after a first start.
    void DropBackup();
    /// Waits until the first write since DropBackup has been tried; true once nothing from before it is left on the
    /// disk, whether that write reached it or the files were removed in its place.
    bool WaitForDrop();
    bool IsFailing() const { return m_Error != 0; }
    /// Why the latest write failed; none while writes succeed.
    std::error_code Failure() const { return {m_Error, std::generic_category()}; }
    /// Why the latest write could not keep the file it replaced as the backup, so that the backup is older than it
    /// should be; none while backups are kept. Such a write is retried as well.
    std::error_code BackupFailure() const { return {m_BackupError, std::generic_category()}; }
    /// Waits until all that was handed in so far is on the disk; false, without waiting, while writes fail.
    bool Flush();

private:
    void Work(const std::stop_token& stop);
    /// True once the content is on the disk, whatever became of the backup.
    bool TryWrite(const Content& content, Backup::Use use);
    /// Removes the backup, then the file, for a write that was to drop the backup and could not be made. True once
    /// neither is left.
    bool Forget();

    std::filesystem::path m_Path;
    std::filesystem::path m_Backup;
    std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    std::condition_variable m_Done;
    Content m_Pending;
    /// Counts the contents handed in, and the last of them that reached the disk.
    std::uint64_t m_Requested = 0;
    std::uint64_t m_Written = 0;
    /// The backup stays as it is until the content of this number has reached the disk.
    std::uint64_t m_SpareUntil = 0;
    /// The backup goes with the write of the content of this number or a later one.
    std::uint64_t m_DropFrom = 0;
    /// The last content that was tried, and the last since the drop after which nothing from before it was left.
    std::uint64_t m_Tried = 0;
    std::uint64_t m_Dropped = 0;
    /// Why the latest Forget could not remove a file, so that it is logged once.
    int m_ForgetError = 0;
    /// The numbers of the latest write's errors, 0 once a write succeeds.
    std::atomic<int> m_Error = 0;
    std::atomic<int> m_BackupError = 0;
    /// Last, so that it finishes what is pending before the rest goes.
    std::jthread m_Thread;
};

} // namespace Engine
