/// The requests to the account server. Each shows the wait window and leaves its answer to the HttpHandler.
#pragma once

#include "core/EnumDefine.h"

#include <span>
#include <string>

namespace Quoril::HttpSendHelper {

void SendMsg_PromotionCheck();
void SendMsg_NetworkStatus(int maintence, int serveron);
void SendMsg_Version(int platform, int version);
void SendMsg_CreateAccount(const std::string& id);

// These three do nothing without a stored account id.

void SendMsg_Login(const std::string& picspath, const std::string& cookie);
void SendMsg_CountCharacter(PlatformT platform, MarketT market, const std::string& pushKey);
void SendMsg_GameStart(JobType jobT, int stageId, const std::string& skillslotInfos,
                       std::span<const int> miniShopBuffLists, int friendSpawnId);

} // namespace Quoril::HttpSendHelper
