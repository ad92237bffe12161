/// The checksum that every page of an Ogg file carries, for tests that change a page and must keep it readable.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace OggPages {

constexpr std::size_t HeaderSize = 27, ChecksumAt = 22, SegmentCountAt = 26;

/// The length of the page at `at` with its header; 0 if the bytes end before it does.
inline std::size_t PageLength(const std::string& bytes, std::size_t at) {
    if (at + HeaderSize > bytes.size())
        return 0;
    const std::size_t header = HeaderSize + static_cast<std::uint8_t>(bytes[at + SegmentCountAt]);
    if (at + header > bytes.size())
        return 0;
    std::size_t length = header;
    for (std::size_t segment = at + HeaderSize; segment < at + header; ++segment)
        length += static_cast<std::uint8_t>(bytes[segment]);
    return at + length <= bytes.size() ? length : 0;
}

/// Writes the right checksum into the page at `at`, of `length` bytes.
inline void MendChecksum(std::string& bytes, std::size_t at, std::size_t length) {
    std::uint32_t checksum = 0;
    std::memset(&bytes[at + ChecksumAt], 0, sizeof checksum);
    for (std::size_t i = at; i < at + length; ++i) {
        checksum ^= std::uint32_t{static_cast<std::uint8_t>(bytes[i])} << 24;
        for (int bit = 0; bit < 8; ++bit)
            checksum = checksum & 0x80000000u ? checksum << 1 ^ 0x04c11db7u : checksum << 1;
    }
    std::memcpy(&bytes[at + ChecksumAt], &checksum, sizeof checksum);
}

} // namespace OggPages
