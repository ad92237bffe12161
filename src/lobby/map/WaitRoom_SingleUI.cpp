/*
 * Turns a push of the start button into a battle. The caller first sets the stage and the clear
 * type. PushGameStartBtn then either sends a start request or, in a local test, calls
 * RecvGameStartSingle itself. That method writes the profile first and loads the scene last,
 * because the battle takes its parameters from there.
 */
#include "lobby/map/WaitRoom_SingleUI.h"

#include "core/Keys.h"
#include "core/debug/DebugForTestUI.h"
#include "core/defines/GeneralDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "data/FileManager.h"
#include "data/sets/StageSets.h"
#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "net/NetworkHelper.h"
#include "net/http/HttpSendHelper.h"
#include "scenes/ResetScene.h"

namespace Quoril {
namespace {

void RequestGameStart(JobType job, int stageId) {
    std::string slots;
    for (int slot = 0; slot < GeneralDefine::m_SkillSlotMax; ++slot) {
        const SkillInfo* skill = PlayerDataManager::GetSkillSlotInfo(job, slot);
        // Each slot gives one entry, -1 if it is empty or its skill is not found in the job's
        // tree: 12, nothing and 30 become "12;-1;30;".
        slots += fmt::format("{};", skill && FileManager::FindSkillTreeJobFromId(job, skill->m_Id) ? skill->m_Id : -1);
    }
    std::vector<int> buffs;
    std::ranges::copy_if(PlayerDataManager::m_MiniShopBuffID, std::back_inserter(buffs), [](int id) { return id > 0; });
    HttpSendHelper::SendMsg_GameStart(job, stageId, slots, buffs, 0);
}

} // namespace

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
    // Comes before the key check, so the time scale is back at 1 even if no battle starts.
    Engine::Time::SetScale(1);
    if (PlayerDataManager::m_PlayKey <= 0)
        return;
    if (!DebugForTestUI::IsLocalTest())
        return RequestGameStart(PlayerDataManager::m_ActiveJobT, m_StageId);
    RecvGameStartSingle(m_StageId, PlayerDataManager::m_ActiveJobT);
    PlayerDataManager::m_FriendSpawnInfo = GamePlayerInfo::OfflineFriend();
}

// On the two buttons named below the method leaves before any write, so the profile keeps its
// values and the lobby loads instead of the battle.
void WaitRoom_SingleUI::RecvGameStartSingle(int stageId, JobType job) {
    // The older result screen puts this component on its two buttons.
    if (const std::string& name = GetNode().Name(); name == "return_btn" || name == "NextStage_Btn")
        return GoLobbyScene();
    PlayerDataManager::SetActiveJobT(job);
    PlayerDataManager::m_StageClearT = m_StageClearT;
    PlayerDataManager::SetStageID(stageId);
    PlayerDataManager::m_GameModeT = GameModeType::MIN;
    PlayerDataManager::m_GameRoomT = NetworkHelper::bNetworkOnOff ? GameRoomType::Single : GameRoomType::LOCAL;
    ResetScene::LoadLevel(Keys::GameScene, true);
}

void WaitRoom_SingleUI::GoLobbyScene() { ResetScene::LoadLevel(Keys::LobbyScene, true); }

} // namespace Quoril
