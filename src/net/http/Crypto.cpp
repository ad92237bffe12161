#include "net/http/Crypto.h"

#include "engine/storage/Settings.h"

#include <openssl/evp.h>

#include <codecvt>
#include <locale>

namespace Quoril {
namespace {

constexpr std::size_t KeySize = 32;
constexpr std::size_t BlockSize = 16;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Room(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string SettingOfSize(std::string_view key, std::size_t size) {
    const Engine::Reader setting = Engine::Settings::At(key);
    if (setting.Text().size() != size)
        setting.Fail(fmt::format("expected {} characters", size));
    return setting.Text();
}

void Require(std::string_view value, const char* name) {
    if (value.empty())
        throw std::invalid_argument(name);
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view spaced) {
    std::string text(spaced);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::size_t digits = std::min(text.find('='), text.size());
    const std::size_t padding = text.size() - digits;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (text.size() % 4 != 0 || padding > 2 || text.find_first_not_of('=', digits) != text.npos ||
        EVP_DecodeBlock(Room(bytes), Bytes(text), static_cast<int>(text.size())) != std::ssize(bytes))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

template <class Unit, class Converter>
std::string FromWide(std::string_view bytes, bool bigEndian) {
    std::basic_string<Unit> units(bytes.size() / sizeof(Unit), 0);
    for (std::size_t i = 0; i < units.size() * sizeof(Unit); ++i) {
        const std::size_t place = bigEndian ? sizeof(Unit) - 1 - i % sizeof(Unit) : i % sizeof(Unit);
        units[i / sizeof(Unit)] |= static_cast<Unit>(char32_t{static_cast<unsigned char>(bytes[i])} << 8 * place);
    }
    return std::wstring_convert<Converter, Unit>().to_bytes(units.substr(1));
}

/// UTF-8, unless a byte-order mark says otherwise.
std::string AsUtf8(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (bytes.starts_with("\xFF\xFE\0\0"sv) || bytes.starts_with("\0\0\xFE\xFF"sv))
        return FromWide<char32_t, std::codecvt_utf8<char32_t>>(bytes, bytes[0] == 0);
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return FromWide<char16_t, std::codecvt_utf8_utf16<char16_t>>(bytes, bytes[0] == '\xFE');
    return std::string(bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

} // namespace

void Crypto::InitKey() {
    Key = SettingOfSize("net.cipherKey", KeySize);
    IV = SettingOfSize("net.cipherVector", BlockSize);
}

std::string Crypto::EncryptData(std::string_view plainText) {
    Require(plainText, "plainText");
    Require(Key, "Key");
    return ToBase64(Transform(plainText, true));
}

std::string Crypto::DecryptData(std::string_view cipherText) {
    Require(cipherText, "cipherText");
    Require(Key, "Key");
    const std::optional<std::string> bytes = FromBase64(cipherText);
    return bytes ? AsUtf8(Transform(*bytes, false)) : std::string(cipherText);
}

std::string Crypto::Transform(std::string_view bytes, bool encrypt) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    std::string result(bytes.size() + BlockSize, '\0');
    int whole = 0;
    int last = 0;
    if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(Key), Bytes(IV), encrypt) ||
        !EVP_CipherUpdate(cipher.get(), Room(result), &whole, Bytes(bytes), static_cast<int>(bytes.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), Room(result) + whole, &last))
        throw std::runtime_error("the text does not decrypt");
    result.resize(whole + last);
    return result;
}

} // namespace Quoril
