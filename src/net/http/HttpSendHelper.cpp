#include "net/http/HttpSendHelper.h"

#include "core/SPlayerPrefs.h"
#include "core/logging/DebugLog.h"
#include "core/profile/PlayerDataManager.h"
#include "hud/UIHelper.h"
#include "net/NetworkHelper.h"
#include "net/http/Crypto.h"
#include "net/http/HttpHandler.h"

#include <nlohmann/json.hpp>

namespace Quoril::HttpSendHelper {

using Engine::Json;

namespace {

enum Command {
    PromotionCheck = 106,
    NetworkStatus = 109,
    Version = 110,
    CreateAccount = 120,
    Login = 125,
    CountCharacter = 132,
    GameStart = 600
};

int StoredAccountId() { return SPlayerPrefs::GetInt(HttpHandler::AccountIdKey); }

/// Returns the encrypted text that went out.
std::string Post(Command command, const Json& record, void (HttpHandler::*waitFor)(Engine::WebRequest)) {
    UIHelper::ShowWaitWnd(true);
    std::string encrypted = Crypto::EncryptData(NetMessageCoder::SerializeToObject(command, record));
    (HttpHandler::Instance().*
     waitFor)(Engine::WebRequest({.url = NetworkHelper::httpIP,
                                  .body = "data=" + Engine::PercentEncode(encrypted),
                                  .headers = {"Content-Type: application/x-www-form-urlencoded"},
                                  .timeout = NetworkHelper::timeout}));
    return encrypted;
}

} // namespace

void SendMsg_PromotionCheck() { Post(PromotionCheck, nullptr, &HttpHandler::WaitFor_PromotionCheck); }

void SendMsg_NetworkStatus(int maintence, int serveron) {
    const Json request{{"maintenance", maintence}, {"serveron", serveron}};
    Log::Message("SendMsg_NetworkStatus:{}", Post(NetworkStatus, request, &HttpHandler::WaitFor_NetworkStatus));
}

void SendMsg_Version(int platform, int version) {
    const Json request{{"version", version}, {"platform", platform}};
    Log::Message("SendMsg_Version：  {}", Post(Version, request, &HttpHandler::WaitFor_Version));
}

void SendMsg_CreateAccount(const std::string& id) {
    Post(CreateAccount, {{"kakaoid", id}}, &HttpHandler::WaitFor_CreateAccount);
}

void SendMsg_Login(const std::string& picspath, const std::string& cookie) {
    if (StoredAccountId() <= 0)
        return;
    Post(Login, {{"acctid", StoredAccountId()}, {"picspath", picspath}, {"cookie", cookie}},
         &HttpHandler::WaitFor_Login);
    // Without the payload: it holds the cookie, under a key that every copy of the game has.
    Log::Message("SendMsg_Login:");
}

void SendMsg_CountCharacter(PlatformT platform, MarketT market, const std::string& pushKey) {
    if (StoredAccountId() <= 0)
        return;
    const Json request{{"acctid", StoredAccountId()}, {"platform", platform}, {"market", market}, {"pushkey", pushKey}};
    Log::Message("SendMsg_CountCharacter:{}", Post(CountCharacter, request, &HttpHandler::WaitFor_CountCharacter));
}

void SendMsg_GameStart(JobType jobT, int stageId, const std::string& skillslotInfos,
                       std::span<const int> miniShopBuffLists, int friendSpawnId) {
    if (StoredAccountId() <= 0)
        return;
    const Json request{{"acctid", PlayerDataManager::m_AccountID},
                       {"charjobcd", jobT},
                       {"charlv", PlayerDataManager::ActiveHero().m_Lv},
                       {"stagecd", stageId},
                       {"skilllists", skillslotInfos},
                       {"bufflists", std::vector(miniShopBuffLists.begin(), miniShopBuffLists.end())},
                       {"dummyid", friendSpawnId}};
    DebugLog::Log("{}", Post(GameStart, request, &HttpHandler::WaitFor_GameStart));
}

} // namespace Quoril::HttpSendHelper
