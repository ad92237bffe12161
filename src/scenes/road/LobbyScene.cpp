/*
 * Resets state that is shared between scenes: time scale, friend and enemy data, effects and
 * sounds. SoundManager::Reset comes before InitBGM, so the music is set up on a cleared manager.
 */
#include "scenes/road/LobbyScene.h"

#include "actors/effects/FxManager.h"
#include "actors/sound/SoundManager.h"
#include "core/TimeManager.h"
#include "core/profile/PlayerDataManager.h"
#include "engine/base/Time.h"
#include "scenes/InitScene.h"

namespace Quoril {

void LobbyScene::OnCreate() { SetEnabled(InitScene::CheckSystemInit()); }

void LobbyScene::OnStart() {
    Engine::Time::SetScale(1);
    PlayerDataManager::m_FriendSpawnInfo.reset();
    PlayerDataManager::ClearEnemyGamePlayerInfo();
    FxManager::Reset();
    SoundManager::Reset();
    SoundManager::InitBGM();
}

void LobbyScene::OnUpdate(float delta) {
    TimeManager::Update();
    SoundManager::Update(delta);
}

} // namespace Quoril
