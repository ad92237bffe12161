/// Waits for the account server's answers and applies them. It belongs to its scene, and its requests end with it.
#pragma once

#include "core/Common.h"
#include "engine/net/WebRequest.h"
#include "net/http/NetMessageCoder.h"

namespace Quoril {

class HttpHandler : public Engine::Component {
public:
    /// The account's guarded preferences.
    static constexpr std::string_view AccountIdKey = "acctid";
    static constexpr std::string_view NicknameKey = "nickname";

    static HttpHandler& Instance();

    void WaitFor_NetworkStatus(Engine::WebRequest transfer);
    void WaitFor_PromotionCheck(Engine::WebRequest transfer);
    void WaitFor_Version(Engine::WebRequest transfer);
    void WaitFor_CreateAccount(Engine::WebRequest transfer);
    void WaitFor_CountCharacter(Engine::WebRequest transfer);
    void WaitFor_Login(Engine::WebRequest transfer);
    void WaitFor_GameStart(Engine::WebRequest transfer);

    bool IsWaiting() const { return m_Waiting > 0; }

    void OnDestroy() override;

private:
    struct Steps {
        void (*apply)(const PPJDT& answer);
        /// What the engine's error log says of a failed transfer, before the error's own text; none for silence.
        std::optional<std::string_view> errorTrace;
        /// Whether the error's own text follows.
        bool withError = true;
        /// Runs when the server was reached, whatever it said.
        void (*reached)() = nullptr;
    };

    Engine::Routine Await(Engine::WebRequest transfer, Steps steps);

    int m_Waiting = 0;
};

} // namespace Quoril
