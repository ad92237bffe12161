/// The saved game's record, read from its text as the game reads it at start-up, and written out again.

#include "FuzzInput.h"

#include "core/profile/SavesQB.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // What the game accepts, it reads back whole after writing it.
    if (const std::optional<Quoril::SavesQB> record = Quoril::SavesQB::FromJson(Fuzz::Text(data, size))) {
        std::vector<std::string> repairs;
        if (Quoril::SavesQB::FromJson(record->ToJson(), &repairs) != record || !repairs.empty())
            std::abort();
    }
    return 0;
}
