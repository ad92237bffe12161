/// Makes a run of results on the other cores while this thread takes them, one by one and in order.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Engine {

/// The most helper threads that a run takes, whatever the cores.
inline constexpr unsigned MostHelpers = 8;

/// True on the threads that MakeInOrder starts, which end as soon as the run is over.
inline bool& IsHelperThread() {
    thread_local bool helper = false;
    return helper;
}

/// Calls `make(i)` for each `i` below `count` on helper threads, and `take(i, result)` on this one in the order of `i`,
/// each as soon as its result is ready. The helpers stay at most a few results ahead, so that few wait at a time. What
/// `make` throws is thrown here when its turn comes to be taken, after the helpers have stopped. `make` must be safe
/// to call on several threads at once.
template <class Result>
void MakeInOrder(std::size_t count, const std::function<Result(std::size_t)>& make,
                 const std::function<void(std::size_t, Result)>& take) {
    if (count == 0)
        return;
    const std::size_t helpers =
        std::min<std::size_t>({count, std::max(std::thread::hardware_concurrency(), 2u) - 1, MostHelpers});
    const std::size_t ahead = helpers * 2;

    struct Slot {
        std::optional<Result> result;
        std::exception_ptr failure;
    };
    std::vector<Slot> slots(count);
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0, taken = 0;
    bool stopping = false;

    const auto help = [&] {
        IsHelperThread() = true;
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [&] { return stopping || next >= count || next < taken + ahead; });
            if (stopping || next >= count)
                return;
            const std::size_t index = next++;
            lock.unlock();
            Slot slot;
            try {
                slot.result.emplace(make(index));
            } catch (...) {
                slot.failure = std::current_exception();
            }
            lock.lock();
            slots[index] = std::move(slot);
            changed.notify_all();
        }
    };
    std::vector<std::jthread> threads;
    const auto stop = [&] {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        threads.clear();
    };
    for (std::size_t i = 0; i < helpers; ++i)
        threads.emplace_back(help);

    for (std::size_t index = 0; index < count; ++index) {
        Slot slot;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return slots[index].result || slots[index].failure; });
            slot = std::move(slots[index]);
            taken = index + 1;
        }
        changed.notify_all();
        if (slot.failure) {
            stop();
            std::rethrow_exception(slot.failure);
        }
        try {
            take(index, std::move(*slot.result));
        } catch (...) {
            stop();
            throw;
        }
    }
    stop();
}

} // namespace Engine
