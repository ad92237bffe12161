/*
 * Turns a record into its wire bytes, puts the command id and length in front, and gives the frame
 * to the chat connection.
 */
#include "net/tcp/TcpSendHelper.h"

#include "core/logging/DebugLog.h"
#include "core/profile/PlayerDataManager.h"
#include "net/packets/Chat.pb.h"
#include "net/tcp/ProtocolParser.h"
#include "net/tcp/TcpChatNetWorks.h"
#include "net/tcp/TcpDispatcher.h"

namespace Quoril::TcpSendHelper {

std::string Serialize(int cmd, const PBSerializer::Record& data) {
    return ProtocolParser::MakeFrame(cmd, PBSerializer::Write(data));
}

void SendMsg_ConnectChatServer(const std::string& nickname) {
    Packet::ConnectChatServerReq request;
    request.set_acctid(static_cast<std::uint32_t>(PlayerDataManager::m_AccountID));
    request.set_nickname(nickname);
    // Without a socket, Send drops the frame and reports nothing, so the connection has to be
    // opened first.
    TcpChatNetWorks::Instacne().Send(Serialize(TcpCommand::ConnectChatServerReq, request));
    DebugLog::Log("SendMsg_ConnectChatServer");
}

} // namespace Quoril::TcpSendHelper
