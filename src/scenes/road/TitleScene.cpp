/*
 * Takes the player from the title picture to the town or the tutorial through a chain of
 * processes. Most steps show a status line, then either reserve the next process or send a request
 * and reserve nothing themselves. The chain covers maintenance, version, platform, account and
 * news, then waits for a touch before the character check and login. Both ways out call
 * RestoreProfile first, so the next scene finds an active hero.
 */
#include "scenes/road/TitleScene.h"

#include "actors/pools/ObjectManager.h"
#include "actors/sound/SoundManager.h"
#include "core/CommonHelper.h"
#include "core/Keys.h"
#include "core/SPlayerPrefs.h"
#include "core/TimeManager.h"
#include "core/defines/GeneralDefine.h"
#include "core/defines/SoundDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "core/text/TextId.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Text.h"
#include "hud/TweenHelper.h"
#include "hud/UIHelper.h"
#include "hud/UIManager.h"
#include "net/NetworkHelper.h"
#include "net/http/HttpHandler.h"
#include "net/http/HttpSendHelper.h"
#include "scenes/InitScene.h"
#include "scenes/ResetScene.h"

namespace Quoril {
namespace {

// Accepts null, so a scene may leave out any of the optional nodes.
void Show(Node* node, bool shown) {
    if (node)
        node->SetActive(shown);
}

/// The version check leaves the profile without a hero until a login fills it. Nobody leaves the title like that.
void RestoreProfile() {
    // A profile that a login has already filled is left alone; Init runs only while the active job
    // is NONE.
    if (PlayerDataManager::m_ActiveJobT == JobType::NONE)
        PlayerDataManager::Init();
}

} // namespace

void TitleScene::Describe(Engine::Type<TitleScene>& type) {
    type.Field("m_ScreenBG", &TitleScene::m_ScreenBG);
    type.Field("m_StatusBoxUI", &TitleScene::m_StatusBoxUI);
    type.Field("m_MainLogo", &TitleScene::m_MainLogo);
    type.Field("m_TouchToStart", &TitleScene::m_TouchToStart);
    type.Field("m_LabelStatus", &TitleScene::m_LabelStatus);
    type.Field("m_LabelVersion", &TitleScene::m_LabelVersion);
    type.Field("m_UICam", &TitleScene::m_UICam);
    type.Field("m_WorldCam", &TitleScene::m_WorldCam);
    // Registered by name because the fade in RecvLoginInfoEnd refers to it as text; the two names
    // have to change together.
    type.Method("GoLobbyScene", &TitleScene::GoLobbyScene);
    type.Method("OpenMaintencePopUp", &TitleScene::OpenMaintencePopUp);
}

void TitleScene::OnCreate() {
    if (InitScene::CheckSystemInit())
        CommonHelper::SetScreenAdjust(m_UICam, m_WorldCam);
    else
        SetEnabled(false);
}

void TitleScene::OnStart() {
    Engine::Time::SetScale(1);
    ObjectManager::InitInLobbyScene();
    // The manager is cleared, then its music set up, then the track started; a later Reset would
    // act on the track just begun.
    SoundManager::Reset();
    SoundManager::InitBGM();
    SoundManager::PlayBGM(Sound::MusicBattle4);
    UIManager::AttachCommonUIAll(Node::Find("UI Root/Camera"));
    UIHelper::SetContent(m_LabelVersion, CommonHelper::GetVersionStr());
    Show(m_ScreenBG, true);
    TweenHelper::PlayAlpha(m_ScreenBG, true, 1, 1, 0, nullptr, {}, 2);
}

void TitleScene::OnUpdate(float delta) {
    if (m_CurProcess == eProcess::EnterTutorial && m_ReserveProcess != m_CurProcess)
        GoLobbyScene();
    // Touches count in PushReady alone, so a press during the checks before it starts nothing.
    if (m_CurProcess == eProcess::PushReady)
        CheckTouch();
    SoundManager::Update(delta);
    TimeManager::Update();
}

void TitleScene::CheckTouch() {
    // Three conditions guard the start: the prompt's delay is over, no press was taken before, and
    // the pointer went down now.
    if (!m_bPushReadyDelayEnd || m_bPushStart || !Engine::Input::WasPointerPressed())
        return;
    // Set at the first press, so a second one cannot play the sound or reserve CheckChnum again.
    m_bPushStart = true;
    SoundManager::PlaySnd(Sound::GameStart);
    SoundManager::StopBGM();
    Show(m_TouchToStart, false);
    ReserveProcess(eProcess::CheckChnum);
}

void TitleScene::SetProcess(eProcess process) {
    m_CurProcess = process;
    // EnterTutorial set through here leaves for the town at once; other values are merely stored.
    if (process == eProcess::EnterTutorial)
        GoLobbyScene();
}

void TitleScene::GoLobbyScene() {
    RestoreProfile();
    ResetScene::LoadLevel(Keys::LobbyScene, false);
}

void TitleScene::ShowStatus(int textId, bool description) {
    Show(m_StatusBoxUI, true);
    UIHelper::SetContent(m_LabelStatus, textId, description);
}

void TitleScene::RequestStageList() { ShowStatus(TextId::StatusStages); }

void TitleScene::RecvLoginInfoEnd() {
    ShowStatus(TextId::StatusEntering);
    // The fade is given this node and a method name, so the town is loaded through GoLobbyScene
    // and not from here.
    TweenHelper::PlayAlpha(m_ScreenBG, false, 1.5f, 1, 0, &GetNode(), "GoLobbyScene", 2);
}

void TitleScene::OpenMaintencePopUp() { UIHelper::PopupUI_SmallOk("StatusMaintenance", "MaintenanceUnderWay"); }

void TitleScene::SendMaintenanceLoad() {
    ShowStatus(TextId::StatusMaintenance, true);
    // Goes on unless maintenance is set while server_on is not: true and false stay at this step,
    // true and true go on.
    if (!m_MaintenceAns.maintenance || m_MaintenceAns.server_on)
        ReserveProcess(eProcess::MaintenanceCheck);
}

void TitleScene::SendMaintenanceCheck() {
    ShowStatus(TextId::StatusChecking);
    // Passes on the same two answers that SendMaintenanceLoad tested.
    HttpSendHelper::SendMsg_NetworkStatus(m_MaintenceAns.maintenance, m_MaintenceAns.server_on);
}

void TitleScene::SendVersionCheck() {
    ShowStatus(TextId::StatusChecking);
    HttpSendHelper::SendMsg_Version(PlayerDataManager::m_MajorVersion, PlayerDataManager::m_MiddleVersion);
}

void TitleScene::SendPatch() {
    Show(m_StatusBoxUI, false);
    ReserveProcess(eProcess::PlatformCheck);
}

void TitleScene::PlatformCheck() {
    ShowStatus(TextId::StatusPlatform);
    // With m_UseKakao set, nothing is reserved here and the process stays where it is.
    if (!GeneralDefine::m_UseKakao)
        ReserveProcess(eProcess::Tos);
}

// Splits by platform. A phone may ask the server for an account by its UUID and reserves no
// process here; elsewhere the stored account id and nickname decide the next step.
void TitleScene::CheckTOS() {
    Show(m_StatusBoxUI, false);
    UIHelper::ShowWaitWnd(false);
    if (Engine::Application::IsPhone) {
        if (!GeneralDefine::m_UseKakao)
            HttpSendHelper::SendMsg_CreateAccount(InitScene::m_UUID);
        return;
    }
    // The first missing entry picks the step: no id leads to Account, an id without a nickname to
    // NickName, both to Announce.
    if (!SPlayerPrefs::HasKey(HttpHandler::AccountIdKey))
        return ReserveProcess(eProcess::Account);
    // Read before the nickname is looked for, so the id is already in place when NickName is
    // reserved.
    PlayerDataManager::m_AccountID = SPlayerPrefs::GetInt(HttpHandler::AccountIdKey);
    if (!SPlayerPrefs::HasKey(HttpHandler::NicknameKey))
        return ReserveProcess(eProcess::NickName);
    PlayerDataManager::m_NickName = SPlayerPrefs::GetString(HttpHandler::NicknameKey);
    ReserveProcess(eProcess::Announce);
}

Engine::Routine TitleScene::CheckAnnounce() {
    Show(m_StatusBoxUI, false);
    // On a phone the routine ends here without reserving PushReady; elsewhere the news line stays
    // for two seconds first.
    if (Engine::Application::IsPhone)
        co_return;
    ShowStatus(TextId::StatusNews);
    co_await Engine::Seconds(2);
    Show(m_StatusBoxUI, false);
    ReserveProcess(eProcess::PushReady);
}

Engine::Routine TitleScene::PushReady_Delay() {
    Show(m_StatusBoxUI, false);
    Show(m_MainLogo, true);
    co_await Engine::Seconds(1);
    // The flag that lets CheckTouch accept a press is set together with the prompt, so touches
    // during the one-second wait are ignored.
    m_bPushReadyDelayEnd = true;
    Show(m_TouchToStart, true);
}

void TitleScene::CheckChNum() {
    // Without a network there is no server to ask for the number of characters, so the choice of a
    // character comes next.
    if (!NetworkHelper::bNetworkOnOff)
        return ReserveProcess(eProcess::CharSel);
    ShowStatus(TextId::StatusLogin);
    HttpSendHelper::SendMsg_CountCharacter(GeneralDefine::m_PlatformT, GeneralDefine::m_MarketT,
                                           PlayerDataManager::m_GCMRegistID);
}

void TitleScene::SendLogin() {
    ShowStatus(TextId::StatusLogin);
    HttpSendHelper::SendMsg_Login("", "");
}

Engine::Routine TitleScene::EnterTutorial() {
    UIHelper::SetContent(m_LabelStatus, TextId::StatusTutorial, false);
    TweenHelper::PlayAlpha(m_ScreenBG, false, 1, 1, 0, nullptr, {}, 1);
    co_await Engine::NextFrame();
    // Comes before the flag below, so m_FirstLogin is written after any Init that this call makes,
    // and the mission starts with both in place.
    RestoreProfile();
    PlayerDataManager::m_FirstLogin = true;
    CommonHelper::PlayTutorialMission();
}

} // namespace Quoril
