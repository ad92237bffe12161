#include "bake/driver/Fingerprint.h"

#include <fmt/format.h>

namespace Bake {

Fingerprint& Fingerprint::Add(std::string_view bytes) {
    constexpr std::uint64_t FnvPrime = 0x100000001b3;
    for (const unsigned char byte : bytes)
        m_Value = (m_Value ^ byte) * FnvPrime;
    // The length keeps ("ab", "c") apart from ("a", "bc").
    m_Value = (m_Value ^ bytes.size()) * FnvPrime;
    m_Value ^= m_Value >> 29;
    return *this;
}

std::string Fingerprint::Hex() const { return fmt::format("{:016x}", m_Value); }

} // namespace Bake
