/*
 * Stores each guarded value as three preferences: the value under its own key, the index of a
 * salt, and an MD5 digest. A setter writes the value and has SaveEncryption add the other two. A
 * getter reads the value back and returns it only if CheckEncryption computes the same digest
 * again. InitKeys has to run before either, because the salts and the private key go into each
 * digest.
 */
#include "core/SPlayerPrefs.h"

#include "engine/base/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"

#include <openssl/evp.h>

namespace Quoril {

using Engine::Preferences;

namespace {

std::string SaltKey(std::string_view key) { return fmt::format("{}_used_key", key); }
std::string DigestKey(std::string_view key) { return fmt::format("{}_encryption_check", key); }

// An int 7 is digested as "int_", the private key, "_", the salt and "_7". A change to this layout
// makes the entries already stored read as their defaults. `salt` must be a valid index into
// `keys`.
std::string Digest(std::string_view type, int salt, std::string_view value) {
    return SPlayerPrefs::Md5(
        fmt::format("{}_{}_{}_{}", type, SPlayerPrefs::privateKey, SPlayerPrefs::keys[salt], value));
}

/// The digest covers a float to three decimals.
std::string FloatText(float value) { return fmt::format("{:.0f}", std::floor(value * 1000.0f)); }

} // namespace

// Entries store a salt's index, not its text, so reordering the salts or changing the private key
// invalidates the entries written before.
void SPlayerPrefs::InitKeys() {
    const Engine::Reader salts = Engine::Settings::At("preferences.salts");
    salts.Into(keys);
    if (keys.empty())
        salts.Fail("at least one salt is needed");
    privateKey = Engine::Settings::Get<std::string>("preferences.privateKey");
}

void SPlayerPrefs::SetInt(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    SaveEncryption(key, "int", std::to_string(value));
}

void SPlayerPrefs::SetFloat(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
    SaveEncryption(key, "float", FloatText(value));
}

void SPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
    SaveEncryption(key, "string", value);
}

int SPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int value = Preferences::GetInt(key);
    return CheckEncryption(key, "int", std::to_string(value)) ? value : defaultValue;
}

// The text is built just as SetFloat builds it, so 1.2345 is checked as "1234" on both sides.
float SPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float value = Preferences::GetFloat(key);
    return CheckEncryption(key, "float", FloatText(value)) ? value : defaultValue;
}

std::string SPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string value = Preferences::GetString(key);
    return CheckEncryption(key, "string", value) ? value : std::string(defaultValue);
}

// Looks at the value alone; a getter can still return the default for a key that is present, if
// its digest does not match.
bool SPlayerPrefs::HasKey(std::string_view key) { return Preferences::Has(key); }

void SPlayerPrefs::DeleteKey(std::string_view key) {
    Preferences::Delete(key);
    Preferences::Delete(DigestKey(key));
    Preferences::Delete(SaltKey(key));
}

void SPlayerPrefs::DeleteAll() { Preferences::DeleteAll(); }

void SPlayerPrefs::Save() { Preferences::Save(); }

void SPlayerPrefs::SaveEncryption(std::string_view key, std::string_view type, std::string_view value) {
    if (keys.empty())
        Engine::Log::Bug("A guarded preference was written before SPlayerPrefs::InitKeys");
    const int salt = Engine::Random::Range(0, static_cast<int>(keys.size()));
    Preferences::SetString(DigestKey(key), Digest(type, salt, value));
    Preferences::SetInt(SaltKey(key), salt);
}

bool SPlayerPrefs::CheckEncryption(std::string_view key, std::string_view type, std::string_view value) {
    const int salt = Preferences::GetInt(SaltKey(key));
    // The range is tested before Digest uses the stored number as an index. While `keys` is empty
    // no salt passes, so a read before InitKeys gives the default.
    return salt >= 0 && salt < std::ssize(keys) && Preferences::GetString(DigestKey(key)) == Digest(type, salt, value);
}

std::string SPlayerPrefs::Md5(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    // The length output may be null because an MD5 digest is always 16 bytes. The two-digit format
    // below keeps leading zeros, so a byte of 10 becomes "0a".
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace Quoril
