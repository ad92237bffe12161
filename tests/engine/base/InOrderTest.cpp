/*
 * Checks that MakeInOrder makes results on helper threads but hands them to the taker in index
 * order on the calling thread. It also checks that a maker's failure reaches the caller and that
 * the helper threads are reused from run to run.
 */
#include "engine/base/InOrder.h"
#include "engine/base/Failure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <set>
#include <thread>

using namespace Engine;

namespace {

TEST(MakeInOrder, TakesEveryResultInOrderOnThisThreadAndThrowsWhatAMakerThrew) {
    std::vector<std::size_t> taken;
    const std::thread::id self = std::this_thread::get_id();
    MakeInOrder<std::size_t>(
        100,
        [](std::size_t index) {
            // Uneven waits let later results finish before earlier ones: index 5 waits 185
            // microseconds, index 6 only 22.
            std::this_thread::sleep_for(std::chrono::microseconds((index * 37) % 200));
            return index * index;
        },
        [&](std::size_t index, std::size_t square) {
            EXPECT_EQ(std::this_thread::get_id(), self);
            EXPECT_EQ(square, index * index);
            taken.push_back(index);
        });
    ASSERT_EQ(taken.size(), 100u);
    EXPECT_TRUE(std::ranges::is_sorted(taken));

    taken.clear();
    const auto failing = [&] {
        MakeInOrder<std::size_t>(
            20,
            [](std::size_t index) {
                if (index == 7)
                    throw Failure("the seventh is damaged");
                return index;
            },
            [&](std::size_t index, std::size_t) { taken.push_back(index); });
    };
    EXPECT_THROW(failing(), Failure);
    // Indices 0 to 6 come before the failing 7, which makes seven.
    EXPECT_EQ(taken.size(), 7u) << "those before it were taken, and none after";
}

TEST(MakeInOrder, RunsOnTheSameFewThreadsEveryTime) {
    std::mutex mutex;
    std::set<pid_t> threads;
    for (int run = 0; run < 20; ++run)
        MakeInOrder<int>(
            32,
            [&](std::size_t) {
                // The wait keeps one helper from doing all the work before the others join in.
                std::this_thread::sleep_for(std::chrono::microseconds(100));
                const std::lock_guard lock(mutex);
                threads.insert(gettid());
                return 0;
            },
            [](std::size_t, int) {});
    // The set gathers thread ids over all 20 runs, so starting new threads for each run would
    // exceed the limit.
    EXPECT_LE(threads.size(), HelperRun::MostHelpers());
    EXPECT_EQ(threads.count(gettid()), 0u) << "the caller only takes";
}

} // namespace
