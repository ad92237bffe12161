/// The wire records: a body read as the record of a key, which must then be written and read back unchanged. The
/// first two bytes of the input choose the key.

#include "FuzzInput.h"

#include "net/packets/PBSerializer.h"

#include <google/protobuf/message.h>

#include <cstdlib>

namespace {

/// More than there are kinds, so that unknown keys are tried too.
constexpr int Keys = 512;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quoril;
    if (size < 2)
        return 0;
    const int key = (data[0] | data[1] << 8) % Keys;
    const std::unique_ptr<PBSerializer::Record> record =
        PBSerializer::Deserialize(key, nullptr, Fuzz::Text(data + 2, size - 2));
    if (!record)
        return 0;
    const std::string written = PBSerializer::Serialize(key, *record);
    const std::unique_ptr<PBSerializer::Record> again = PBSerializer::Deserialize(key, nullptr, written);
    if (!again || PBSerializer::Write(*again) != written)
        std::abort();
    return 0;
}
