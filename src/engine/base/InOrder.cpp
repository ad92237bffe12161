/*
 * Keeps a pool of threads that a HelperRun borrows: its constructor opens seats for a piece of
 * work, and its destructor closes them and waits for the helpers inside. The pool holds one piece
 * of work at a time, so runs must not overlap.
 */
#include "engine/base/InOrder.h"

#include <thread>

namespace Engine {
namespace {

constexpr std::size_t HelpersAtMost = 8;

thread_local bool s_Helper = false;

/// The helper threads, started as the first run needs them and ended with the process.
class Helpers {
public:
    static Helpers& Get() {
        static Helpers helpers;
        return helpers;
    }

    ~Helpers() {
        {
            const std::lock_guard lock(m_Mutex);
            m_Quitting = true;
        }
        m_Wake.notify_all();
        m_Threads.clear();
    }

    void Open(std::size_t wanted, std::function<void()> help) {
        const std::lock_guard lock(m_Mutex);
        while (m_Threads.size() < HelperRun::MostHelpers())
            m_Threads.emplace_back([this] { Serve(); });
        m_Help = std::move(help);
        m_Seats = wanted;
        m_Wake.notify_all();
    }

    void Close() {
        std::unique_lock lock(m_Mutex);
        // With no seats left, a helper that wakes late goes back to sleep. Only when those inside
        // are out may the work go, since it can refer to the caller's locals.
        m_Seats = 0;
        m_Done.wait(lock, [this] { return m_Inside == 0; });
        m_Help = nullptr;
    }

private:
    void Serve() {
        s_Helper = true;
        std::unique_lock lock(m_Mutex);
        while (true) {
            m_Wake.wait(lock, [this] { return m_Quitting || m_Seats > 0; });
            if (m_Quitting)
                return;
            --m_Seats;
            ++m_Inside;
            lock.unlock();
            // Called without the lock so that helpers work side by side; m_Help stays put
            // meanwhile because Close waits for m_Inside to reach zero.
            m_Help();
            lock.lock();
            --m_Inside;
            m_Done.notify_all();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake, m_Done;
    std::function<void()> m_Help;
    /// How many more helpers may take the present run's work.
    std::size_t m_Seats = 0;
    std::size_t m_Inside = 0;
    bool m_Quitting = false;
    std::vector<std::jthread> m_Threads;
};

} // namespace

bool IsHelperThread() { return s_Helper; }

std::size_t HelperRun::MostHelpers() {
    // Gives 1 to 8: sixteen cores give 8, and an unknown count, reported as 0, gives 1.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, HelpersAtMost + 1) - 1;
}

HelperRun::HelperRun(std::size_t wanted, std::function<void()> help) { Helpers::Get().Open(wanted, std::move(help)); }

HelperRun::~HelperRun() { Helpers::Get().Close(); }

} // namespace Engine
