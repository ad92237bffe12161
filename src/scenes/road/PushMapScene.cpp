/*
 * Fits the screen to the main camera and starts the town music, with InitBGM ahead of PlayBGM.
 */
#include "scenes/road/PushMapScene.h"

#include "actors/sound/SoundManager.h"
#include "core/CommonHelper.h"
#include "core/defines/SoundDefine.h"
#include "engine/render/Camera.h"

namespace Quoril {

void PushMapScene::OnStart() {
    CommonHelper::SetScreenAdjust(nullptr, Engine::Camera::Main());
    SoundManager::InitBGM();
    SoundManager::PlayBGM(Sound::MusicTown1);
}

} // namespace Quoril
