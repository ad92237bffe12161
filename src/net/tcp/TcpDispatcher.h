/// Hands a received body to the handler of its command.
#pragma once

#include "engine/base/Event.h"

#include <optional>
#include <string_view>

namespace Quoril {

namespace TcpCommand {
enum Id : int {
    HeartBeat = 1999,
    ConnectChatServerReq = 3001,
    ConnectChatServerAns = 3002,
    NoticeAll = 3004,
    ChannelChatting = 3006,
    OnlineStatus = 3011,
    Notice = 4001
};
} // namespace TcpCommand

class TcpDispatcher {
public:
    /// The handler's result, which is 0 for a body that does not decode; none for a command without a handler.
    static std::optional<int> Dispatch(int cmd, std::string_view body);

    /// A line of the chat channel: who said it, and what. The game has no screen for it.
    static inline Engine::Event<std::string_view, std::string_view> ChannelChatted;
};

} // namespace Quoril
