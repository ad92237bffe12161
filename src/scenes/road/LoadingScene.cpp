/*
 * Shows a random tip and a picture, then starts loading the scene whose name is held in a static
 * string. SetNextScene has to run before OnStart reads that name; otherwise the last one set is
 * used, or Keys::GameScene at first.
 */
#include "scenes/road/LoadingScene.h"

#include "core/TimeManager.h"
#include "data/FileManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Text.h"
#include "hud/UIHelper.h"
#include "net/NetWorkCheckManager.h"
#include "scenes/InitScene.h"

namespace Quoril {

void LoadingScene::Describe(Engine::Type<LoadingScene>& type) {
    type.Field("m_LabelTipDes", &LoadingScene::m_LabelTipDes);
    type.Field("m_PFLoadingUIObj", &LoadingScene::m_PFLoadingUIObj);
    type.Field("m_AnchorCenterObj", &LoadingScene::m_AnchorCenterObj);
}

void LoadingScene::SetNextScene(std::string_view nextSceneName) {
    // The text is copied into the static string, so the caller's buffer need not outlive the call.
    m_NextSceneName = nextSceneName;
    Log::Message("SET SCENE NAME {}", nextSceneName);
}

void LoadingScene::OnCreate() { SetEnabled(InitScene::CheckSystemInit()); }

void LoadingScene::OnStart() {
    ShowTip();
    if (m_PFLoadingUIObj)
        m_PFLoadingUIObj->Instantiate(m_AnchorCenterObj);
    Log::Message("SCENE NAME {}", m_NextSceneName);
    Engine::Scenes::LoadAsync(m_NextSceneName);
}

void LoadingScene::OnUpdate(float) {
    // The load is asynchronous, so the network check and the clock are kept going from here
    // meanwhile.
    NetWorkCheckManager::CheckUpdate();
    TimeManager::Update();
}

void LoadingScene::ShowTip() const {
    // With no tips loaded the label keeps its text, and nothing is picked from an empty list.
    if (const auto& tips = FileManager::GetGuideInLoadDataList(); !tips.empty())
        UIHelper::SetContent(m_LabelTipDes, Engine::Random::Pick(tips).Tip);
}

} // namespace Quoril
