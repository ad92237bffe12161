/*
 * Starts the run-wide services once, then leaves for the patch scene after a minimum stay. The
 * static flag set by InitSystem is also what CheckSystemInit reads when a run began elsewhere.
 * OnUpdate leaves when the time is up and the data flag is set; that flag starts out true, so the
 * time alone decides.
 */
#include "scenes/InitScene.h"

#include "actors/messages/ObjMsgRouter.h"
#include "actors/sound/SoundManager.h"
#include "core/Keys.h"
#include "core/SPlayerPrefs.h"
#include "core/UtilManager.h"
#include "core/defines/GeneralDefine.h"
#include "core/defines/SkillDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "data/FileManager.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Type.h"
#include "hud/UIManager.h"
#include "net/NetworkHelper.h"
#include "net/http/Crypto.h"
#include "scenes/ResetScene.h"

namespace Quoril {
namespace {

constexpr float ShortestStay = 3;

} // namespace

void InitScene::Describe(Engine::Type<InitScene>& type) {
    type.Method("RecvGCMRegistID", &InitScene::RecvGCMRegistID);
    type.Method("OnGetData", &InitScene::OnGetData);
}

void InitScene::InitSystem() {
    // The flag is set before the work begins, so a second call returns at once.
    if (std::exchange(m_bInit, true))
        return;
    SPlayerPrefs::InitKeys();
    NetworkHelper::Init();
    NetworkHelper::bNetworkOnOff = false;
    Crypto::InitKey();
    // The cast keeps the division from dropping the fraction. With a layout of 1280 by 720 (about
    // 1.78), a 4:3 screen (about 1.33) would need the adjustment, while an equal or wider one
    // would not.
    constexpr float UiAspect = static_cast<float>(GeneralDefine::m_UIDefaultW) / GeneralDefine::m_UIDefaultH;
    GeneralDefine::m_bNeedScreenAdjust = Engine::Screen::Aspect() < UiAspect;
    PlayerDataManager::m_MajorVersion = 0;
    PlayerDataManager::m_MiddleVersion = 0;
    PlayerDataManager::m_MinorVersion = 1;
    Engine::Application::SetFrameRate(GeneralDefine::m_FrameRate);
    Engine::Application::SetSleepTimeout(Engine::Application::NeverSleep);
    Engine::Time::SetScale(1);

    FileManager::init();
    UIManager::Init();
    SoundManager::Init();
    SkillDefine::Init();
    ObjMsgRouter::Init();
    UtilManager::Instance();
}

bool InitScene::CheckSystemInit() {
    if (!m_bInit)
        ResetScene::LoadLevel(Keys::InitScene, false);
    return m_bInit;
}

void InitScene::RecvGCMRegistID(std::string_view registID) {
    PlayerDataManager::m_GCMRegistID = registID;
    Log::Message("GCM RegistID:{}", registID);
}

void InitScene::OnStart() {
    InitSystem();
    // This has to follow InitSystem, which initialises UIManager.
    UIManager::AttachCommonUIAll(Node::Find("UI Root/Camera"));
}

void InitScene::OnUpdate(float delta) {
    m_PassTime += delta;
    if (m_PassTime >= ShortestStay && m_bDataReady)
        ResetScene::LoadLevel(Keys::PatchScene, false);
}

} // namespace Quoril
