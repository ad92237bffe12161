/// The wire records: a body read as the record of a key, with one warning at most, which must then be written without
/// a complaint from the library and read back unchanged. The first two bytes of the input choose the key.

#include "FuzzInput.h"

#include "engine/base/Log.h"
#include "net/packets/PBSerializer.h"

#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include <cstdlib>

namespace {

/// More than there are kinds, so that unknown keys are tried too.
constexpr int Keys = 512;

/// Whatever the library logs is a text that it thinks should not be on the wire.
void Complain(google::protobuf::LogLevel, const char*, int, const std::string& message) {
    std::fprintf(stderr, "the library complains: %s\n", message.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quoril;
    [[maybe_unused]] static const bool complaining = (google::protobuf::SetLogHandler(&Complain), true);
    if (size < 2)
        return 0;
    const int key = (data[0] | data[1] << 8) % Keys;
    const Engine::Log::Capture log;
    const std::unique_ptr<PBSerializer::Record> record =
        PBSerializer::Deserialize(key, nullptr, Fuzz::Text(data + 2, size - 2));
    if (!record)
        return 0;
    if (log.Lines(Engine::Log::Level::Warning).size() > 1)
        std::abort();
    const std::string written = PBSerializer::Serialize(key, *record);
    const std::unique_ptr<PBSerializer::Record> again = PBSerializer::Deserialize(key, nullptr, written);
    if (!again || PBSerializer::Write(*again) != written)
        std::abort();
    return 0;
}
