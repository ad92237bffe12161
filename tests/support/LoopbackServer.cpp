/*
 * Runs small servers on a thread of their own, so that client code can be tested over real
 * sockets. The thread accepts a connection, hands it to the serving function as a Peer and closes
 * it afterwards; HttpServer builds on this by reading one request and sending one answer. Every
 * wait goes through AwaitReady, which watches the stop token, so a server can end while a client
 * is still connected.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <array>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Polls in slices of 10 ms, so a stop request is noticed soon after it is made. True can also mean
// a hang-up or an error on the socket, which the following recv or send then reports.
bool AwaitReady(int socket, short events, const std::stop_token& stop) {
    for (pollfd watched{socket, events, 0}; !stop.stop_requested();)
        if (poll(&watched, 1, 10) > 0)
            return true;
    return false;
}

HttpServer::Request ReadRequest(const LoopbackServer::Peer& peer) {
    constexpr std::string_view LengthHeader = "Content-Length: ";
    std::string text;
    // A request may arrive in pieces, so the whole text is searched again after each one.
    for (std::string more; !(more = peer.Receive()).empty();) {
        const std::size_t gap = text.append(more).find("\r\n\r\n");
        if (gap == text.npos)
            continue;
        HttpServer::Request request{text.substr(0, gap), text.substr(gap + 4)};
        const std::size_t header = request.head.find(LengthHeader);
        // With "Content-Length: 5" and only "abc" received, reading goes on; without the header
        // the request ends at the blank line.
        if (header == text.npos || request.body.size() >= std::stoul(request.head.substr(header + LengthHeader.size())))
            return request;
    }
    return {};
}

} // namespace

std::string LoopbackServer::Peer::Receive() const {
    std::array<char, 4096> bytes;
    const ssize_t count = AwaitReady(m_Socket, POLLIN, m_Stop) ? recv(m_Socket, bytes.data(), bytes.size(), 0) : 0;
    return {bytes.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0))};
}

bool LoopbackServer::Peer::Send(std::string_view bytes) const {
    while (!bytes.empty() && AwaitReady(m_Socket, POLLOUT, m_Stop)) {
        // MSG_NOSIGNAL turns a closed connection into an error instead of a SIGPIPE that would end
        // the process. MSG_DONTWAIT keeps a large send from blocking where the stop token is not
        // watched.
        const ssize_t count = send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0 && errno != EAGAIN)
            break;
        // After EAGAIN the count is -1, which becomes 0: nothing is dropped and the loop waits
        // again.
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    return bytes.empty();
}

void LoopbackServer::Peer::KeepSilent() const {
    while (!Receive().empty()) {
    }
}

LoopbackServer::LoopbackServer(std::function<void(const Peer&)> serve) : m_Socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The address asks for port 0, so the system picks a free one and getsockname writes it back.
    if (bind(m_Socket, general, size) != 0 || listen(m_Socket, 16) != 0 || getsockname(m_Socket, general, &size) != 0)
        throw std::system_error(errno, std::generic_category());
    m_Port = ntohs(address.sin_port);
    m_Thread = std::jthread([this, serve = std::move(serve)](const std::stop_token& stop) {
        while (AwaitReady(m_Socket, POLLIN, stop)) {
            const int client = accept(m_Socket, nullptr, nullptr);
            const int on = 1;
            setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            serve(Peer(client, stop));
            close(client);
        }
    });
}

LoopbackServer::~LoopbackServer() {
    // Assigning an empty thread requests the stop and joins, so the socket is closed only once
    // nothing polls it.
    m_Thread = {};
    close(m_Socket);
}

int LoopbackServer::ClosedPort() {
    // One of the system's own, so that no test running alongside is given it.
    return 1;
}

// m_Server is declared last and so destroyed first, which ends the thread before the mutex and the
// list go.
HttpServer::HttpServer(std::function<std::string(const Request&)> answer)
    : m_Server([this, answer = std::move(answer)](const LoopbackServer::Peer& peer) {
          const Request request = ReadRequest(peer);
          // Held while answering, so `answer` must not call Requests(). Released before sending,
          // so a slow client does not hold up a test that reads the list.
          std::unique_lock lock(m_Mutex);
          m_Requests.push_back(request);
          const std::string body = answer(request);
          lock.unlock();
          peer.Send("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
                    "\r\n\r\n" + body);
      }) {}

std::vector<HttpServer::Request> HttpServer::Requests() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Requests;
}

bool Eventually(const std::function<bool()>& condition, const std::function<void()>& meanwhile) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        if (meanwhile)
            meanwhile();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}
