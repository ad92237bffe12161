/// The buffers that carry frames from a socket's thread to the game's. They keep their capacity; the owner locks.
#pragma once

#include <list>
#include <string>

namespace Quoril {

class MemoryStreamPool {
public:
    using Stream = std::string;

    /// With a growth of 0, a dry pool takes back the stream that has been in use longest.
    void Init(int streamSize, int reallocnum);
    void Alloc(int allocnum);
    /// An empty stream, or null when there is none to be had.
    Stream* Pop();
    /// False for a stream that is not in use here.
    bool Push(Stream& stream);

    std::size_t InUse() const { return m_UsingList.size(); }

private:
    std::list<Stream> m_IdleList, m_UsingList;
    int m_StreamSize = 0;
    int m_ReAllocNum = 0;
};

} // namespace Quoril
