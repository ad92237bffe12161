/// Keeps one file up to date from a thread of its own. Only the newest content is written; a failed write is retried.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Engine {

class BackgroundWriter {
public:
    /// Makes the file's content; it runs on the writing thread.
    using Content = std::function<std::string()>;

    BackgroundWriter(std::filesystem::path path, std::filesystem::path backup);

    void Write(Content content);
    bool IsFailing() const { return m_Failing; }
    /// Waits until all that was handed in so far is on the disk; false, without waiting, while writes fail.
    bool Flush();

private:
    void Work(const std::stop_token& stop);
    bool TryWrite(const Content& content);

    std::filesystem::path m_Path;
    std::filesystem::path m_Backup;
    std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    std::condition_variable m_Done;
    Content m_Pending;
    /// Counts the contents handed in, and the last of them that reached the disk.
    std::uint64_t m_Requested = 0;
    std::uint64_t m_Written = 0;
    std::atomic<bool> m_Failing = false;
    /// Last, so that it finishes what is pending before the rest goes.
    std::jthread m_Thread;
};

} // namespace Engine
