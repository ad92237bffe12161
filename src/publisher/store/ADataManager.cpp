/*
 * Reads and writes typed values in the engine's preferences. Every method that takes a key passes
 * it through GetKey, whereas DeleteAll and ForceSave act on the whole store.
 */
#include "publisher/store/ADataManager.h"

#include "engine/storage/Preferences.h"

namespace Plenvo {

using Engine::Preferences;

// With the prefix "A_" and version 2, the key "GOLD" becomes "A_GOLD2". Changing the prefix or the
// version leaves the earlier entries in the preferences but out of reach, so their values read as
// the defaults again.
std::string ADataManager::GetKey(std::string_view key) const { return fmt::format("{}{}{}", _prefix, key, _version); }
bool ADataManager::HasKey(std::string_view key) const { return Preferences::Has(GetKey(key)); }
void ADataManager::DeleteKey(std::string_view key) { Preferences::Delete(GetKey(key)); }

void ADataManager::DeleteAll(bool forceDeletion) {
    if (forceDeletion)
        Preferences::DeleteAll();
}

void ADataManager::ForceSave() { Preferences::Save(); }

int ADataManager::GetInt(std::string_view key, int defaultValue) const {
    return Preferences::GetInt(GetKey(key), defaultValue);
}
void ADataManager::SetInt(std::string_view key, int value) { Preferences::SetInt(GetKey(key), value); }

float ADataManager::GetFloat(std::string_view key, float defaultValue) const {
    return Preferences::GetFloat(GetKey(key), defaultValue);
}
void ADataManager::SetFloat(std::string_view key, float value) { Preferences::SetFloat(GetKey(key), value); }

std::string ADataManager::GetString(std::string_view key, std::string_view defaultValue) const {
    return Preferences::GetString(GetKey(key), defaultValue);
}

void ADataManager::SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(GetKey(key), value);
}

} // namespace Plenvo
