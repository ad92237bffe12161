/*
 * Holds every stream in one of two lists, idle or in use, and hands them over by splicing list
 * nodes, so a stream keeps its address and its capacity. Pop serves from the idle list and grows
 * or recycles when that is dry; Push empties a stream and returns it.
 */
#include "net/tcp/MemoryStreamPool.h"

#include "core/logging/DebugLog.h"

#include <algorithm>

namespace Quoril {

void MemoryStreamPool::Init(int streamSize, int reallocnum) {
    m_StreamSize = streamSize;
    m_ReAllocNum = reallocnum;
}

void MemoryStreamPool::Alloc(int allocnum) {
    for (int i = 0; i < allocnum; ++i)
        m_IdleList.emplace_back().reserve(m_StreamSize);
}

MemoryStreamPool::Stream* MemoryStreamPool::Pop() {
    if (m_IdleList.empty()) {
        if (m_ReAllocNum != 0)
            Alloc(m_ReAllocNum);
        else if (!m_UsingList.empty())
            Push(m_UsingList.front());
        else
            DebugLog::LogError("Pop Error In MemoryStreamPool: Pop() -1");
    }
    // Still empty when the growth is 0 and nothing is in use, so a caller with such a pool must
    // expect null.
    if (m_IdleList.empty()) {
        DebugLog::LogError("Pop Error In MemoryStreamPool:Pop() -2");
        return nullptr;
    }
    m_UsingList.splice(m_UsingList.end(), m_IdleList, m_IdleList.begin());
    return &m_UsingList.back();
}

bool MemoryStreamPool::Push(Stream& stream) {
    stream.clear();
    // Compared by address, since different streams may hold equal text.
    const auto used = std::ranges::find_if(m_UsingList, [&stream](const Stream& other) { return &other == &stream; });
    if (used == m_UsingList.end()) {
        DebugLog::Log("Push Error In MemoryStreamPool:Push()");
        return false;
    }
    m_IdleList.splice(m_IdleList.end(), m_UsingList, used);
    return true;
}

} // namespace Quoril
