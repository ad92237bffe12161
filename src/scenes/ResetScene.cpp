/*
 * Moves the game to another scene by way of an intermediate one. LoadLevel stores the target in
 * static members because the component that reads them belongs to the transit scene and does not
 * exist yet. OnStart then loads the target directly or hands it to the loading scene.
 */
#include "scenes/ResetScene.h"

#include "core/CommonHelper.h"
#include "core/TimeManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "hud/UIManager.h"
#include "scenes/road/LoadingScene.h"

namespace Quoril {

using Engine::Scenes;

void ResetScene::LoadLevel(std::string_view nextSceneName, bool bUseLoadingScene) {
    UIManager::ClearRoot();
    m_NextSceneName = nextSceneName;
    m_bUseLoadingScene = bUseLoadingScene;
    Scenes::Load("ResetScene");
}

void ResetScene::OnCreate() {
    Engine::Resources::ReleaseUnused();
    CommonHelper::SetScreenAdjust(nullptr, Engine::Camera::Main());
}

void ResetScene::OnStart() {
    if (!m_bUseLoadingScene)
        return Scenes::LoadAsync(m_NextSceneName);
    LoadingScene::SetNextScene(m_NextSceneName);
    Scenes::Load("LoadingScene", Scenes::Mode::Additive);
}

void ResetScene::OnUpdate(float) { TimeManager::Update(); }

} // namespace Quoril
