/// The client of the chat server. The socket's thread cuts and queues frames; the battle handles one in each frame.
#pragma once

#include "engine/net/TcpConnection.h"
#include "net/tcp/MemoryStreamPool.h"

#include <deque>
#include <mutex>

namespace Quoril {

class TcpChatNetWorks {
public:
    using ConnectionState = Engine::TcpConnection::State;

    /// With this many frames waiting, nothing more is read until half of them are handled.
    static constexpr std::size_t MostQueued = 256;

    static TcpChatNetWorks& Instacne();

    TcpChatNetWorks();

    /// Blocks until the server has accepted or refused, or the time is up.
    bool Connect();
    ConnectionState GetConnectState() const;
    void Send(std::string data);
    void FlushQueue();
    void ClearBufferStream();
    std::size_t QueuedFrames();

    /// The number of connection checks so far.
    int heartbeatCount = 0;

private:
    Engine::TcpConnection::Next OnReceived(std::string_view bytes);
    MemoryStreamPool::Stream* TakeFrame();

    /// Guards the three members below it.
    std::mutex Locker;
    std::string bufferStream;
    std::deque<MemoryStreamPool::Stream*> queueData;
    MemoryStreamPool m_MemoryStreamPool;
    /// Only the game's thread touches the pointer. Last, so that the socket's thread ends before the rest goes.
    std::unique_ptr<Engine::TcpConnection> _clientSocket;
};

} // namespace Quoril
