/*
 * Runs a TCP connection on an Asio context with a single thread. Open resolves the host on the
 * caller's thread, queues the connect and starts that thread; Send and Resume merely post work to
 * it, so the queue and the pause flag need no lock. Reading and writing are two chains of handlers
 * that each start their next step, and errors in either end in Close.
 */
#include "engine/net/TcpConnection.h"

#include <asio.hpp>

#include <deque>
#include <future>
#include <thread>

namespace Engine {
namespace {

using Tcp = asio::ip::tcp;

/// A peer that lets this many messages pile up has stopped reading.
constexpr std::size_t MostUnsent = 1024;

/// Apart from the state and the attempt, every member belongs to the connection's thread once that runs.
class AsioConnection final : public TcpConnection {
public:
    explicit AsioConnection(Receiver receiver) : m_Receiver(std::move(receiver)) {}

    // Stopping makes `run` return, so that the thread can be joined. Messages still waiting are
    // dropped.
    ~AsioConnection() override { m_Context.stop(); }

    bool Start(const std::string& host, int port) {
        asio::error_code error;
        const auto addresses = Tcp::resolver(m_Context).resolve(Tcp::v4(), host, std::to_string(port), {}, error);
        if (error)
            return false;
        asio::async_connect(m_Socket, addresses,
                            [this](asio::error_code failure, const Tcp::endpoint&) { OnConnected(failure); });
        m_Thread = std::jthread([this] {
            // Without this guard `run` would return as soon as nothing is pending, for example
            // during a pause, and later posts would never be handled.
            const auto keepRunning = asio::make_work_guard(m_Context);
            m_Context.run();
        });
        return true;
    }

    State GetState() const override { return m_State; }

    bool WaitForAttempt(std::chrono::milliseconds longest) const override {
        return m_AttemptEnded.wait_for(longest) == std::future_status::ready;
    }

    void Send(std::string bytes) override {
        asio::post(m_Context, [this, bytes = std::move(bytes)]() mutable {
            // Messages sent while connecting wait in the queue. With 1024 of them unsent, the next
            // one closes the connection.
            if (m_State == State::Disconnected || m_Unsent.size() == MostUnsent)
                return Close();
            m_Unsent.push_back(std::move(bytes));
            // The message being written stays at the front, so a size of 1 means that no write is
            // under way. Two at once could mix their bytes.
            if (m_State == State::Connected && m_Unsent.size() == 1)
                Write();
        });
    }

    void Resume() override {
        asio::post(m_Context, [this] {
            // Clearing the flag as it is read keeps a second Resume from starting a second read.
            if (std::exchange(m_Paused, false))
                Read();
        });
    }

private:
    void OnConnected(asio::error_code error) {
        if (error) {
            Close();
        } else {
            m_Socket.set_option(Tcp::no_delay(true), error);
            m_State = State::Connected;
            Read();
            Write();
        }
        // Set after the state, so that whoever waited for the attempt sees how it ended.
        m_Attempt.set_value();
    }

    void Read() {
        // The buffer is reused by the next read, so the receiver must copy what it wants to keep.
        // After an error it is not called.
        m_Socket.async_read_some(asio::buffer(m_Buffer), [this](asio::error_code error, std::size_t count) {
            switch (error ? Next::Close : m_Receiver({m_Buffer.data(), count})) {
            case Next::Continue: return Read();
            case Next::Close: return Close();
            case Next::Pause: m_Paused = true;
            }
        });
    }

    void Write() {
        if (m_Unsent.empty())
            return;
        // Asio does not copy the bytes. The string must stay where it is until the handler runs,
        // and appending to a deque does not move its elements.
        asio::async_write(m_Socket, asio::buffer(m_Unsent.front()), [this](asio::error_code error, std::size_t) {
            if (error)
                return Close();
            m_Unsent.pop_front();
            Write();
        });
    }

    void Close() {
        asio::error_code ignored;
        // Closing cancels pending operations, whose handlers may call this again; that changes
        // nothing.
        m_Socket.close(ignored);
        m_State = State::Disconnected;
    }

    Receiver m_Receiver;
    std::atomic<State> m_State = State::Connecting;
    std::promise<void> m_Attempt;
    std::future<void> m_AttemptEnded = m_Attempt.get_future();
    std::array<char, BufferSize> m_Buffer{};
    std::deque<std::string> m_Unsent;
    bool m_Paused = false;
    asio::io_context m_Context;
    // Built on the context, so it must be declared after it.
    Tcp::socket m_Socket{m_Context};
    /// Last, so that it ends before the rest goes.
    std::jthread m_Thread;
};

} // namespace

std::unique_ptr<TcpConnection> TcpConnection::Open(const std::string& host, int port, Receiver receiver) {
    if (host.empty())
        return nullptr;
    auto connection = std::make_unique<AsioConnection>(std::move(receiver));
    return connection->Start(host, port) ? std::move(connection) : nullptr;
}

} // namespace Engine
