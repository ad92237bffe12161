/// The account server's answers, read as the game reads them: deciphered, taken out of their envelope and read as the
/// answer of each command. When the first byte is odd, the rest is enciphered first, so that the whole way is tried.

#include "FuzzInput.h"

#include "engine/base/Failure.h"
#include "engine/content/Resources.h"
#include "engine/runtime/ShippedContent.h"
#include "engine/storage/Settings.h"
#include "net/http/Answers.h"
#include "net/http/Crypto.h"
#include "net/http/NetMessageCoder.h"

namespace {

/// The shipped settings hold the cipher's key.
bool InstallKey() {
    const Engine::Resources resources(Engine::ShippedContent());
    const Engine::Settings settings({});
    Quoril::Crypto::InitKey();
    return true;
}

template <class... Answers>
void ReadAs(const Engine::Reader& data) {
    const auto read = [&data](auto answer) {
        try {
            answer = data.As<decltype(answer)>();
        } catch (const Engine::Failure&) {
            // An answer that does not fit is refused whole, as it should be.
        }
    };
    (read(Answers{}), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quoril;
    static const bool keyed = InstallKey();
    if (size < 2 || !keyed)
        return 0;
    const std::string_view text = Fuzz::Text(data + 1, size - 1);
    try {
        const std::string body = data[0] % 2 ? Crypto::EncryptData(text) : std::string(text);
        if (const std::optional<PPJDT> answer = NetMessageCoder::ParseFromString(Crypto::DecryptData(body)))
            ReadAs<CreateAccountAns, LoginAns, GameStartAns>(answer->data.Root());
    } catch (const std::exception&) {
        // The game refuses such an answer with a message, as it should.
    }
    return 0;
}
