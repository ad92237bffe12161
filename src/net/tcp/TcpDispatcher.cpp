/*
 * Maps a command id to its handler and runs it at once on the caller's thread. Only the channel
 * chat handler decodes its body, and it passes the line on through the ChannelChatted event; the
 * others ignore theirs. A handler answers 1 when done and 0 for a body that does not decode, while
 * a command without a handler yields no value, which lets the caller tell the two apart.
 */
#include "net/tcp/TcpDispatcher.h"

#include "core/logging/DebugLog.h"
#include "hud/UIHelper.h"
#include "net/packets/Chat.pb.h"
#include "net/packets/PBSerializer.h"

namespace Quoril {
namespace {

namespace TcpPartyNetWorkHandler {

int HeartBeatHandler(std::string_view) {
    DebugLog::Log("HeartBeatHandler");
    return 1;
}

} // namespace TcpPartyNetWorkHandler

namespace TcpChatNetWorkHandler {

int ConnectChatServerHandler(std::string_view) {
    DebugLog::Log("ConnectChatServerHandler");
    UIHelper::ShowWaitWnd(false);
    return 1;
}

int ChannelChattingHandler(std::string_view body) {
    DebugLog::Log("ChannelChattingHandler");
    Packet::ChannelChattingAns line;
    if (!PBSerializer::Read(line, body)) {
        Log::Warning("A chat message of {} bytes does not decode and is dropped", body.size());
        return 0;
    }
    DebugLog::Log("data: nickname:{} msg:{}", line.nickname(), line.msg());
    // The texts belong to `line`, which ends with this handler, so a subscriber that keeps them
    // must copy them.
    TcpDispatcher::ChannelChatted.Raise(line.nickname(), line.msg());
    return 1;
}

int NotickAllHandler(std::string_view) { return 1; }
int OnlineStatusHandler(std::string_view) { return 1; }

} // namespace TcpChatNetWorkHandler

} // namespace

std::optional<int> TcpDispatcher::Dispatch(int cmd, std::string_view body) {
    using namespace TcpChatNetWorkHandler;
    switch (cmd) {
    case TcpCommand::HeartBeat: return TcpPartyNetWorkHandler::HeartBeatHandler(body);
    case TcpCommand::ConnectChatServerAns: return ConnectChatServerHandler(body);
    case TcpCommand::ChannelChatting: return ChannelChattingHandler(body);
    case TcpCommand::OnlineStatus: return OnlineStatusHandler(body);
    case TcpCommand::NoticeAll:
    case TcpCommand::Notice: return NotickAllHandler(body);
    // ConnectChatServerReq ends up here as well, being a command that the client sends.
    default: return std::nullopt;
    }
}

} // namespace Quoril
