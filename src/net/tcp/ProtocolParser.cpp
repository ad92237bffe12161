/*
 * Cuts a received byte stream into frames and builds the frames to send. TakeFrames joins new
 * bytes to the remainder of the last call and asks isValidStream what lies at the front until a
 * frame is incomplete or the stream is broken. No state is kept here: the caller owns the buffer
 * and passes the same one for the whole connection.
 */
#include "net/tcp/ProtocolParser.h"

#include "core/logging/DebugLog.h"

namespace Quoril::ProtocolParser {
namespace {

constexpr std::size_t WordSize = 4;

// Needs at least four bytes. Byte i lands at bit 8 * i, so BA 0B 00 00 reads as 0x0BBA, which is
// 3002.
int ReadWord(std::string_view bytes) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < WordSize; ++i)
        word |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
    return static_cast<int>(word);
}

void AppendWord(std::string& bytes, std::uint32_t word) {
    for (std::size_t i = 0; i < WordSize; ++i)
        bytes += static_cast<char>(word >> 8 * i);
}

} // namespace

Verdict isValidStream(std::string_view stream, std::size_t& length) {
    if (stream.size() < HeaderSize)
        return Verdict::Incomplete;
    const int cmd = ReadWord(stream);
    const int bodyLength = ReadWord(stream.substr(WordSize));
    DebugLog::Log("NetChatCheck - cmd:{},need Len:{},Stream Len:{}", cmd, bodyLength, stream.size());
    // Must come before the sum below, where a negative length would turn into a huge unsigned
    // size. A body of exactly 131072 bytes still passes.
    if (cmd == 0 || bodyLength < 0 || bodyLength > LongestBody)
        return Verdict::Broken;
    if (stream.size() < HeaderSize + bodyLength)
        return Verdict::Incomplete;
    length = HeaderSize + bodyLength;
    return bodyLength == 0 ? Verdict::Empty : Verdict::Frame;
}

int GetMsgIdFromStream(std::string_view stream, int& len) {
    // A bare header counts as no frame too, and `len` then keeps its old value.
    if (stream.size() <= HeaderSize) {
        DebugLog::Log("NetFlushCheck - Tcp GetMsgIdFromStream - Header Len Short:{}", stream.size());
        return 0;
    }
    len = ReadWord(stream.substr(WordSize));
    DebugLog::Log("NetFlushCheck - Tcp cmd:{},Len:{}", ReadWord(stream), len);
    return len == 0 ? 0 : ReadWord(stream);
}

bool TakeFrames(std::string& buffer, std::string_view received, const std::function<void(std::string_view)>& frame) {
    // A view into `buffer` itself, so `frame` must not change the buffer and must copy what it
    // wants to keep.
    std::string_view rest = buffer.append(received);
    for (std::size_t length = 0;; rest.remove_prefix(length)) {
        const Verdict verdict = isValidStream(rest, length);
        if (verdict == Verdict::Incomplete)
            break;
        if (verdict == Verdict::Broken)
            return false;
        if (verdict == Verdict::Frame)
            frame(rest.substr(0, length));
    }
    // Drops what was consumed in one go: of 30 bytes with frames of 13 and 8 at the front, 21 are
    // erased and 9 wait for more.
    buffer.erase(0, buffer.size() - rest.size());
    return true;
}

std::string MakeFrame(int cmd, std::string_view body) {
    std::string frame;
    AppendWord(frame, static_cast<std::uint32_t>(cmd));
    AppendWord(frame, static_cast<std::uint32_t>(body.size()));
    return frame.append(body);
}

} // namespace Quoril::ProtocolParser
