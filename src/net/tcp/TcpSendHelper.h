/// Frames wire records and sends them.
#pragma once

#include "net/packets/PBSerializer.h"

namespace Quoril::TcpSendHelper {

/// The whole frame.
std::string Serialize(int cmd, const PBSerializer::Record& data);

/// Tells the chat server who has connected.
void SendMsg_ConnectChatServer(const std::string& nickname);

} // namespace Quoril::TcpSendHelper
