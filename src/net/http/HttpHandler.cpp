#include "net/http/HttpHandler.h"

#include "core/Keys.h"
#include "core/SPlayerPrefs.h"
#include "core/profile/HeroRecords.h"
#include "core/profile/PlayerDataManager.h"
#include "core/profile/ServerData.h"
#include "core/text/TextId.h"
#include "core/util/SceneSingleton.h"
#include "engine/base/Text.h"
#include "engine/runtime/Application.h"
#include "hud/UIHelper.h"
#include "net/NetworkHelper.h"
#include "net/http/Answers.h"
#include "net/http/Crypto.h"
#include "net/http/HttpSendHelper.h"
#include "scenes/ResetScene.h"
#include "scenes/road/TitleScene.h"

#include <nlohmann/json.hpp>

namespace Quoril {

using Engine::WebRequest;

namespace {

using Profile = PlayerDataManager;
using Step = TitleScene::eProcess;

enum Status {
    Ok = 200,
    Maintenance = 212,
    LoginPending = 216,
    LoginQueued = 220,
    AccountRefused = 240,
    NoCharacter = 360
};

void ApplicationEnd() { Engine::Application::Quit(); }
void GoUpdatePage() { ApplicationEnd(); }

void ShowStatus(std::string_view prefix, int status) {
    UIHelper::GameStateNotice(UIHelper::NoticeT::Top, fmt::format("{}{}", prefix, status));
}

void TellTitle(std::string_view method) {
    if (Node* title = Node::Find("TitleScene"))
        title->Call(method);
}

/// The single-player save has nothing to do with the account, and stays.
void ForgetAccountAndRestart() {
    SPlayerPrefs::DeleteKey(HttpHandler::AccountIdKey);
    SPlayerPrefs::DeleteKey(HttpHandler::NicknameKey);
    ResetScene::LoadLevel(Keys::InitScene, false);
}

std::string DataText(const PPJDT& answer) { return answer.data.Root().Value().dump(); }

void OnNetworkStatus(const PPJDT& answer) {
    if (answer.status != Ok)
        return ShowStatus("Status Error:", answer.status);
    Log::Message("Network Status:{}", DataText(answer));
    const int result = answer.data.Root().Get("result", 0);
    Log::Message("net status result:{}", result);
    if (result != 0)
        TitleScene::ReserveProcess(Step::VersionCheck);
    else
        TellTitle("OpenMaintencePopUp");
}

void OnPromotionCheck(const PPJDT& answer) {
    if (answer.status != Ok)
        return ShowStatus("Status Error:", answer.status);
    Log::Message("PromotionCheck:{}", DataText(answer));
    TitleScene::SetPromotionValue(answer.data.Root().Get("result", 0));
    TitleScene::ReserveProcess(Step::Patch);
}

void OnVersion(const PPJDT& answer) {
    if (answer.status == Maintenance)
        return TellTitle("OpenMaintencePopUp");
    if (answer.status != Ok)
        return UIHelper::PopupUI_SmallOk(TextId::UpdateNeeded, GoUpdatePage);
    Log::Message("Server version {}", answer.data.Root().Get("version", 0));
    Profile::ResetInfoForNetwork();
    HttpSendHelper::SendMsg_PromotionCheck();
}

void OnCreateAccount(const PPJDT& answer) {
    if (answer.status == AccountRefused)
        return UIHelper::PopupUI_SmallOk(TextId::AccountRefused, ApplicationEnd);
    if (answer.status != Ok) {
        ShowStatus("Status Errror:", answer.status);
        return ForgetAccountAndRestart();
    }
    const auto account = answer.data.Root().As<CreateAccountAns>();
    SPlayerPrefs::SetInt(HttpHandler::AccountIdKey, account.acctId);
    Profile::m_AccountID = account.acctId;
    if (account.result == 1)
        return TitleScene::ReserveProcess(Step::NickName);
    SPlayerPrefs::SetString(HttpHandler::NicknameKey, account.nickName);
    Profile::m_NickName = account.nickName;
    TitleScene::ReserveProcess(Step::Announce);
}

void OnCountCharacter(const PPJDT& answer) {
    if (answer.status == Ok)
        return TitleScene::ReserveProcess(answer.data.Root().Get("count", 0) != 0 ? Step::Login : Step::EnterTutorial);
    UIHelper::PopupUI_SmallOk(TextId::ServerError);
    Log::Message("status:Status Error:{}", answer.status);
}

void ApplyAccount(const tAcctData& account) {
    Profile::m_AccountID = SPlayerPrefs::GetInt(HttpHandler::AccountIdKey);
    // The saved active job is the one last played, even once the version check has emptied the profile's.
    Profile::SetActiveJobT(account.job.value_or(ServerData::SavesData().ActiveJob));
    Profile::m_NickName = account.nm;
    Profile::SetGold(account.coin);
    Profile::SetRuby(account.ruby);
    Profile::SetFSPoint(account.fp);
    Profile::m_InvenSize = account.ic;
    Profile::m_PlayKey = account.torch;
    Profile::m_RemainPlayKeySec = static_cast<float>(account.torchtm);
    Profile::m_Horn = account.horn;
    Profile::m_RemainHornSec = static_cast<float>(account.horntm);
    for (const std::string& purchase : account.plist)
        if (!purchase.empty() && purchase != "0")
            Profile::AddFirstPay(purchase);
}

void ApplyHero(const tCharData& data, HeroInfo& hero) {
    hero.m_bEnable = true;
    hero.m_Lv = data.lvl;
    hero.m_Exp = data.exp;
    FitLevel(hero);
    hero.m_PvpLv = data.plvl;
    hero.m_PvpExp = data.pexp;
    for (std::size_t slot = 0; slot < data.skills.size(); ++slot)
        hero.m_SkillSlotInfo[slot].m_Id = data.skills[slot];
}

void OnLogin(const PPJDT& answer) {
    if (answer.status == LoginPending || answer.status == LoginQueued)
        return UIHelper::ShowWaitWnd(true);
    if (answer.status != Ok) {
        if (answer.status == NoCharacter)
            Log::Error("Not Create Character");
        ShowStatus("Status Error:", answer.status);
        Log::Error("Login error code:{}", answer.status);
        return ForgetAccountAndRestart();
    }
    Log::Message("login success:{}", DataText(answer));
    const auto login = answer.data.Root().As<LoginAns>();
    Profile::m_recvLoginPacket = true;
    Profile::m_MonthlyRuby_RemainDay = login.remainday;
    ApplyAccount(login.acctinfo);
    for (const tCharData& data : login.charlist)
        if (HeroInfo* hero = data.job ? Profile::GetHeroInfo(*data.job) : nullptr)
            ApplyHero(data, *hero);
    TellTitle(login.acctinfo.ur == 1 ? "PopupCancelUnRegist" : "RequestPlatformFriendInfoList");
}

template <class Friends>
void CopyFriend(Friends& friends, const DummyData& dummy, GamePlayerInfo& player) {
    const auto found = std::ranges::find(friends, dummy.acctid, &GameFriendInfo::m_Id);
    if (found == friends.end())
        return;
    found->m_FriendSpawnCooltime = static_cast<float>(dummy.ct);
    player.m_AccountId = found->m_Id;
    player.m_JobT = found->m_JobT;
    player.m_bShowProfile = found->m_ShowProfile;
    player.m_ProfilePath = found->m_ProfilePath;
    player.m_Lv = found->m_Level;
    player.m_NickName = found->m_Name;
    player.m_GuildName = found->m_GuildName;
}

GamePlayerInfo FriendHero(const DummyData& dummy) {
    GamePlayerInfo player;
    CopyFriend(Profile::m_PlatformFriendInfoList, dummy, player);
    CopyFriend(Profile::m_GameFriendInfoList, dummy, player);
    for (const tSkill& skill : dummy.skill)
        player.m_SkillInfo.push_back({skill.scd, skill.lvl});
    for (const int id : dummy.slists) {
        const auto learned = std::ranges::find(dummy.skill, id, &tSkill::scd);
        player.m_EquipSkillInfo.push_back({id, learned == dummy.skill.end() ? 1 : learned->lvl});
    }
    return player;
}

void OnGameStart(const PPJDT& answer) {
    if (answer.status != Ok)
        return ShowStatus("Statue Error:", answer.status);
    const auto start = answer.data.Root().As<GameStartAns>();
    Profile::SetGold(start.coin);
    Profile::SetRuby(start.ruby);
    Profile::m_PlayKey = start.torchamt;
    Profile::m_RemainPlayKeySec = static_cast<float>(start.torchtm);
    Profile::m_FriendSpawnInfo = start.dummy.acctid > 0 ? std::optional(FriendHero(start.dummy)) : std::nullopt;
}

void ReadAndApply(std::string_view body, void (*apply)(const PPJDT&)) {
    try {
        if (const auto answer = NetMessageCoder::ParseFromString(Crypto::DecryptData(Engine::Trimmed(body))))
            apply(*answer);
        else
            Log::Error("data is null");
    } catch (const std::exception& error) {
        Log::Error("The account server's answer cannot be read: {}", error.what());
    }
}

} // namespace

HttpHandler& HttpHandler::Instance() { return SceneSingleton<HttpHandler>("HttpHandler Singleton"); }

void HttpHandler::WaitFor_NetworkStatus(WebRequest transfer) {
    Run(Await(std::move(transfer), {.apply = OnNetworkStatus, .reached = [] { NetworkHelper::bNetworkOnOff = true; }}));
}

void HttpHandler::WaitFor_PromotionCheck(WebRequest transfer) { Run(Await(std::move(transfer), {OnPromotionCheck})); }
void HttpHandler::WaitFor_Version(WebRequest transfer) {
    Run(Await(std::move(transfer), {OnVersion, "net work error:"}));
}
void HttpHandler::WaitFor_CountCharacter(WebRequest transfer) { Run(Await(std::move(transfer), {OnCountCharacter})); }
void HttpHandler::WaitFor_Login(WebRequest transfer) {
    Run(Await(std::move(transfer), {OnLogin, "network error:Login"}));
}
void HttpHandler::WaitFor_GameStart(WebRequest transfer) { Run(Await(std::move(transfer), {OnGameStart})); }

void HttpHandler::WaitFor_CreateAccount(WebRequest transfer) {
    Run(Await(std::move(transfer), {OnCreateAccount, "WaitFor_CreateAccount", false}));
}

void HttpHandler::OnDestroy() {
    if (IsWaiting())
        UIHelper::ShowWaitWnd(false);
}

Engine::Routine HttpHandler::Await(WebRequest transfer, Steps steps) {
    ++m_Waiting;
    // However fast the answer, it is never applied inside the call that asked.
    do
        co_await Engine::NextFrame();
    while (!transfer.IsDone());
    --m_Waiting;
    UIHelper::ShowWaitWnd(IsWaiting());
    if (!transfer.Error().empty()) {
        if (steps.errorTrace)
            Log::Error("{}{}", *steps.errorTrace, steps.withError ? transfer.Error() : "");
        co_return;
    }
    if (steps.reached)
        steps.reached();
    ReadAndApply(transfer.Body(), steps.apply);
}

} // namespace Quoril
