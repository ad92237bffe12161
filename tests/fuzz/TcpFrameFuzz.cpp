/// What the chat and game servers send: a stream cut into frames, each handed to the handler of its command. The
/// first byte of the input says how the stream arrives in pieces, as a socket may cut it anywhere.

#include "FuzzInput.h"

#include "net/tcp/ProtocolParser.h"
#include "net/tcp/TcpDispatcher.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quoril;
    if (size == 0)
        return 0;
    const std::size_t piece = data[0] + std::size_t{1};
    std::string_view stream = Fuzz::Text(data + 1, size - 1);
    std::string buffer;
    const auto handle = [](std::string_view frame) {
        int length = 0;
        const int cmd = ProtocolParser::GetMsgIdFromStream(frame, length);
        TcpDispatcher::Dispatch(cmd, frame.substr(ProtocolParser::HeaderSize));
    };
    while (!stream.empty()) {
        const std::string_view received = stream.substr(0, std::min(piece, stream.size()));
        stream.remove_prefix(received.size());
        if (!ProtocolParser::TakeFrames(buffer, received, handle))
            break;
    }
    return 0;
}
