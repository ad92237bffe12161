#include "net/tcp/TcpNetWorks.h"

namespace Quoril {

using Engine::TcpConnection;

TcpNetWorks& TcpNetWorks::Instance() {
    static TcpNetWorks instance;
    return instance;
}

bool TcpNetWorks::Connect(const std::string& ip, int port) {
    // What arrives is read and dropped, which is how a close by the server gets noticed.
    _clientSocket = TcpConnection::Open(ip, port, [](std::string_view) { return TcpConnection::Next::Continue; });
    return _clientSocket != nullptr;
}

TcpNetWorks::ConnectionState TcpNetWorks::GetConnectState() const {
    return _clientSocket ? _clientSocket->GetState() : ConnectionState::Disconnected;
}

} // namespace Quoril
