#include "lobby/map/WaitRoom_SingleUI.h"

#include "core/Keys.h"
#include "core/profile/PlayerDataManager.h"
#include "data/sets/StageSets.h"
#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "scenes/ResetScene.h"

namespace Quoril {

void WaitRoom_SingleUI::Describe(Engine::Type<WaitRoom_SingleUI>& type) {
    type.Method("SetStageID", &WaitRoom_SingleUI::SetStageID);
    type.Method("SetStageClearType", &WaitRoom_SingleUI::SetStageClearType);
    type.Method("PushGameStartBtn", &WaitRoom_SingleUI::PushGameStartBtn);
    type.Method("GoLobbyScene", &WaitRoom_SingleUI::GoLobbyScene);
}

void WaitRoom_SingleUI::SetStageID(int id) {
    if (LevelsStructDataSet::Instance().GetKey(id))
        m_StageId = id;
}

void WaitRoom_SingleUI::PushGameStartBtn() {
    Engine::Time::SetScale(1);
    if (PlayerDataManager::m_PlayKey <= 0)
        return;
    RecvGameStartSingle(m_StageId, PlayerDataManager::m_ActiveJobT);
    PlayerDataManager::m_FriendSpawnInfo = GamePlayerInfo::OfflineFriend();
}

void WaitRoom_SingleUI::RecvGameStartSingle(int stageId, JobType job) {
    // The older result screen puts this component on its two buttons.
    if (const std::string& name = GetNode().Name(); name == "return_btn" || name == "NextStage_Btn")
        return GoLobbyScene();
    PlayerDataManager::SetActiveJobT(job);
    PlayerDataManager::m_StageClearT = m_StageClearT;
    PlayerDataManager::SetStageID(stageId);
    PlayerDataManager::m_GameModeT = GameModeType::MIN;
    PlayerDataManager::m_GameRoomT = GameRoomType::LOCAL;
    ResetScene::LoadLevel(Keys::GameScene, true);
}

void WaitRoom_SingleUI::GoLobbyScene() { ResetScene::LoadLevel(Keys::LobbyScene, true); }

} // namespace Quoril
