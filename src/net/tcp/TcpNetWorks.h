/// The client of the game server. It only holds the connection: no part of the game speaks over it.
#pragma once

#include "engine/net/TcpConnection.h"

namespace Quoril {

class TcpNetWorks {
public:
    using ConnectionState = Engine::TcpConnection::State;

    static TcpNetWorks& Instance();

    /// Does not wait for the outcome: true means that the host has an address and the attempt has begun.
    bool Connect(const std::string& ip, int port);
    void Disconnect() { _clientSocket.reset(); }
    ConnectionState GetConnectState() const;

private:
    std::unique_ptr<Engine::TcpConnection> _clientSocket;
};

} // namespace Quoril
