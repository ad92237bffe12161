/// The frame of every TCP server: a command id and a body length, each 32 bits little-endian, then the body.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Quoril::ProtocolParser {

inline constexpr std::size_t HeaderSize = 8;
/// Far above any real message; a header that asks for more is garbage.
inline constexpr int LongestBody = 128 << 10;

enum class Verdict {
    /// More bytes are needed to tell.
    Incomplete,
    Frame,
    /// A header without a body, which is passed over.
    Empty,
    /// Nothing behind such a header can be trusted.
    Broken
};

/// What starts at the front of `stream`. For a Frame or an Empty one, `length` becomes its size with the header.
Verdict isValidStream(std::string_view stream, std::size_t& length);

/// The command id of a whole frame, with its body length in `len`; 0 when it is none.
int GetMsgIdFromStream(std::string_view stream, int& len);

/// Appends what was received to what `buffer` held back, hands each whole frame at its front to `frame`, and keeps the
/// rest for later. False when the stream is broken, which ends it.
bool TakeFrames(std::string& buffer, std::string_view received, const std::function<void(std::string_view)>& frame);

std::string MakeFrame(int cmd, std::string_view body);

} // namespace Quoril::ProtocolParser
