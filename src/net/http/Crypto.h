/// The cipher of the account server's payloads: AES-256 in CBC mode with one fixed key and vector, as Base64 text.
#pragma once

#include <string>
#include <string_view>

namespace Quoril {

/// An empty text, or a key that is not installed, throws std::invalid_argument with the argument's name.
class Crypto {
public:
    /// Takes the key and the vector from the settings.
    static void InitKey();

    static std::string EncryptData(std::string_view plainText);
    /// A text that is no Base64 comes back as it is. One that does not decrypt throws std::runtime_error.
    static std::string DecryptData(std::string_view cipherText);

private:
    static std::string Transform(std::string_view bytes, bool encrypt);

    static inline std::string Key, IV;
};

} // namespace Quoril
