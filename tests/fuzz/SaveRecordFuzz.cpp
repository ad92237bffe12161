/// The saved game's record, read from its text as the game reads it at start-up, and written out again.

#include "FuzzInput.h"

#include "core/profile/SavesQB.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const std::optional<Quoril::SavesQB> record = Quoril::SavesQB::FromJson(Fuzz::Text(data, size)))
        Quoril::SavesQB::FromJson(record->ToJson());
    return 0;
}
