/// Lets a test prove that something does not touch the heap.
#pragma once

#include <cstddef>

/// How often this thread has called operator new so far.
std::size_t AllocationCount();

template <class Action>
std::size_t AllocationsOf(Action action) {
    const std::size_t before = AllocationCount();
    action();
    return AllocationCount() - before;
}
