/// A digest of everything that a job's products depend on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Bake {

/// A digest of the baker's own sources in one folder of tools/bake, such as "sound". The same in every preset.
std::string_view SourceVersion(std::string_view folder);

class Fingerprint {
public:
    Fingerprint& Add(std::string_view bytes);
    /// Makes the job run again whenever the code in that folder of tools/bake changes.
    Fingerprint& AddSources(std::string_view folder) { return Add(SourceVersion(folder)); }

    std::uint64_t Value() const { return m_Value; }
    std::string Hex() const;

private:
    std::uint64_t m_Value = 0xcbf29ce484222325;
};

} // namespace Bake
