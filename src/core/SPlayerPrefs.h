/// Preferences that carry a salted digest. An entry that was edited outside the game reads as the default.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quoril {

class SPlayerPrefs {
public:
    static inline std::vector<std::string> keys;
    static inline std::string privateKey;

    /// Takes the salts and the private key from the settings.
    static void InitKeys();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Deletes every preference, the saved game included.
    static void DeleteAll();
    /// Starts writing the store to disk now rather than at the end of the frame.
    static void Save();

    static void SaveEncryption(std::string_view key, std::string_view type, std::string_view value);
    static bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value);
    /// 32 lower-case hexadecimal digits.
    static std::string Md5(std::string_view text);
};

} // namespace Quoril
