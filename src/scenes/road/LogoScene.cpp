/*
 * Sets up the screen, time scale and common UI, then runs LogoStep, which plays the voice and
 * loads the patch scene without the loading screen. The voice is started by hand because the scene
 * change follows in the same step.
 */
#include "scenes/road/LogoScene.h"

#include "actors/sound/SoundManager.h"
#include "core/CommonHelper.h"
#include "core/Keys.h"
#include "core/defines/SoundDefine.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "hud/UIManager.h"
#include "scenes/InitScene.h"
#include "scenes/ResetScene.h"

namespace Quoril {

void LogoScene::OnCreate() { SetEnabled(InitScene::CheckSystemInit()); }

void LogoScene::OnStart() {
    CommonHelper::SetScreenAdjust(nullptr, Engine::Camera::Main());
    Engine::Time::SetScale(1);
    UIManager::AttachCommonUIAll(Node::Find("UI Root/Camera"));
    Run(LogoStep());
}

void LogoScene::OnUpdate(float delta) { SoundManager::Update(delta); }

Engine::Routine LogoScene::LogoStep() {
    // OnStart and the first frame are over before the sound plays and the scene changes.
    co_await Engine::NextFrame();
    SoundManager::PlaySnd(Sound::VoiceHalvexa);
    // The scene has no further update in which the reserved sound could start.
    SoundManager::Update(0);
    m_bRetrunLogoScene = true;
    ResetScene::LoadLevel(Keys::PatchScene, false);
}

} // namespace Quoril
