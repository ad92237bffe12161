/// Real servers on 127.0.0.1, for tests of the network code.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// Accepts connections on a free port, and serves them one after the other on its own thread.
class LoopbackServer {
public:
    /// One accepted connection. It closes when the serving function returns.
    class Peer {
    public:
        Peer(int socket, std::stop_token stop) : m_Socket(socket), m_Stop(std::move(stop)) {}

        /// Some bytes; none once the client has closed or the server is ending.
        std::string Receive() const;
        /// False once the client has closed or the server is ending.
        bool Send(std::string_view bytes) const;
        /// Says nothing until the client closes.
        void KeepSilent() const;

    private:
        int m_Socket;
        std::stop_token m_Stop;
    };

    explicit LoopbackServer(std::function<void(const Peer&)> serve);
    ~LoopbackServer();

    int Port() const { return m_Port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/"; }
    /// A port on which nothing listens.
    static int ClosedPort();

private:
    int m_Socket;
    int m_Port = 0;
    std::jthread m_Thread;
};

/// Answers each request with status 200 and a body, and remembers what was asked.
class HttpServer {
public:
    struct Request {
        /// The request line and the headers.
        std::string head;
        std::string body;
    };

    explicit HttpServer(std::function<std::string(const Request&)> answer);

    std::string Url() const { return m_Server.Url(); }
    std::vector<Request> Requests() const;

private:
    mutable std::mutex m_Mutex;
    std::vector<Request> m_Requests;
    LoopbackServer m_Server;
};

/// Waits in real time, for at most 20 seconds, running `meanwhile` between two looks.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, const std::function<void()>& meanwhile = {});
