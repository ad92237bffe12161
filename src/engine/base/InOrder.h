/// Makes a run of results on the other cores while this thread takes them, one by one and in order.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace Engine {

/// True on the helper threads, which MakeInOrder lends its work to.
bool IsHelperThread();

/// Lends `help` to up to `wanted` of the helper threads, which the process keeps from the first run to its end: a run
/// that started threads of its own left, under an emulator, what each had held behind as it ended. Its end waits until
/// every helper that took `help` has returned from it.
class HelperRun {
public:
    HelperRun(std::size_t wanted, std::function<void()> help);
    ~HelperRun();
    HelperRun(const HelperRun&) = delete;
    HelperRun& operator=(const HelperRun&) = delete;

    /// How many helpers there are: one fewer than the cores, and no more than 8.
    static std::size_t MostHelpers();
};

/// Calls `make(i)` for each `i` below `count` on helper threads, and `take(i, result)` on this one in the order of `i`,
/// each as soon as its result is ready. The helpers stay at most a few results ahead, so that few wait at a time. What
/// `make` throws is thrown here when its turn comes to be taken, after the helpers have stopped. `make` must be safe
/// to call on several threads at once.
template <class Result>
void MakeInOrder(std::size_t count, const std::function<Result(std::size_t)>& make,
                 const std::function<void(std::size_t, Result)>& take) {
    if (count == 0)
        return;
    const std::size_t helpers = std::min(count, HelperRun::MostHelpers());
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
    std::optional<HelperRun> run(std::in_place, helpers, help);
    const auto stop = [&] {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        run.reset();
    };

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
