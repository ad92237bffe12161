/*
 * Reads facts about the machine from /proc, /sys, uname, sysconf and the environment, afresh on
 * each call. The file helpers return an empty string when a file or an entry is missing, and their
 * callers either pass that on or fall back to what uname reports.
 */
#include "publisher/platform/Device.h"

#include "engine/base/Text.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>

namespace Plenvo::Device {

namespace {

std::string FirstLine(const char* path) {
    std::string line;
    std::getline(std::ifstream(path), line);
    return line;
}

std::string ProcessorFact(std::string_view name) {
    std::ifstream facts("/proc/cpuinfo");
    // The first match wins, so with several processors the first one listed is described. After
    // the name is cut off at the colon, `value` holds the fact itself.
    for (std::string line; std::getline(facts, line);)
        if (std::string_view value = line; Engine::Trimmed(Engine::TakeUntil(value, ':')) == name)
            return std::string(Engine::Trimmed(value));
    return {};
}

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

} // namespace

std::string UniqueId(std::string_view applicationId) {
    // The machine's own id must not leave it, so only a digest does.
    const std::string machine = FirstLine("/etc/machine-id");
    // Without a machine id the host name stands in, and the result then changes if the machine is
    // renamed.
    const std::string seed = fmt::format("{}/{}", applicationId, machine.empty() ? Kernel().nodename : machine);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(seed.data()), seed.size(), digest.data());
    // Half of the 32 bytes at two hex digits each gives 32 characters.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + digest.size() / 2, ""));
}

std::string Model() { return FirstLine("/sys/class/dmi/id/product_name"); }

std::string OperatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} {}", kernel.sysname, kernel.release);
}

// For example, 4194304 pages of 4096 bytes are 16384 megabytes.
int MemoryMegabytes() { return static_cast<int>((sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE)) >> 20); }

int ProcessorCount() { return static_cast<int>(std::thread::hardware_concurrency()); }

int ProcessorMegahertz() {
    const std::string text = ProcessorFact("cpu MHz");
    int megahertz = 0;
    // Parsing stops at the decimal point, so "2400.123" gives 2400; an empty text leaves the 0.
    std::from_chars(text.data(), text.data() + text.size(), megahertz);
    return megahertz;
}

std::string ProcessorType() {
    const std::string name = ProcessorFact("model name");
    return name.empty() ? Kernel().machine : name;
}

std::string Language() {
    // The first variable that is set and not empty decides, so LC_ALL overrides the others.
    // "uk_UA.UTF-8" is cut at the underscore and gives "uk".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string_view locale = value;
            return Engine::Lowered(locale.substr(0, locale.find_first_of("_.@")));
        }
    return {};
}

} // namespace Plenvo::Device
