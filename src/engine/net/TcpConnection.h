/// One IPv4 TCP connection, served by a thread of its own. Destroying it closes it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class TcpConnection {
public:
    enum class State { Disconnected, Connecting, Connected };
    /// What the receiver wants after some bytes. While paused, the peer is held back by TCP itself.
    enum class Next { Continue, Pause, Close };
    /// Runs on the connection's thread.
    using Receiver = std::function<Next(std::string_view bytes)>;

    static constexpr std::size_t BufferSize = 8192;

    /// Resolves the host and begins to connect. Null when it has no address; an empty one is not even looked up.
    static std::unique_ptr<TcpConnection> Open(const std::string& host, int port, Receiver receiver);

    virtual ~TcpConnection() = default;

    virtual State GetState() const = 0;
    /// Blocks until the attempt has ended either way; false if the time was not enough.
    virtual bool WaitForAttempt(std::chrono::milliseconds longest) const = 0;
    /// Sends in the order of the calls. A failure disconnects.
    virtual void Send(std::string bytes) = 0;
    /// Ends a pause; nothing happens without one.
    virtual void Resume() = 0;
};

} // namespace Engine
