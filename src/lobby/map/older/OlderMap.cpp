/*
 * Serves the older map's screens, which find their nodes by path. Below and Hide accept null, so a
 * node missing along the way turns a step into nothing instead of a failure. OpenWaitRoom is
 * shared with SelectStageExUI. PushMapSenceUI closes the pop-up first and the chapter on the next
 * call, with nodes that its OnStart looked up.
 */
#include "lobby/map/older/OlderMap.h"

#include "core/Keys.h"
#include "core/profile/PlayerDataManager.h"
#include "data/tables/OlderRecords.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Type.h"
#include "net/NetworkHelper.h"
#include "net/tcp/TcpNetWorks.h"
#include "scenes/ResetScene.h"

namespace Quoril {

namespace {

Node* Below(const Node* parent, std::string_view path) { return parent ? parent->FindChild(path) : nullptr; }

void Hide(Node* node) {
    if (node)
        node->SetActive(false);
}

} // namespace

// Shows the room before calling it, and reaches SetStageID by the name that WaitRoom_SingleUI
// registers in Describe. The result is null if the path or the panel is missing.
Node* OpenWaitRoom(std::string_view parentPath, int stageId) {
    Node* room = Below(Node::Find(parentPath), "Panel_UI_05_WaitRoom_Single");
    if (room) {
        room->SetActive(true);
        room->Call("SetStageID", stageId);
    }
    return room;
}

void SelectStageUI::Describe(Engine::Type<SelectStageUI>& type) {
    type.Method("PushMakeRoomBtn", &SelectStageUI::PushMakeRoomBtn);
}

void SelectStageUI::PushMakeRoomBtn() {
    PlayerDataManager::m_StageClearT = StageClearT::Normal;
    // With the network off, only the clear type is set.
    if (NetworkHelper::bNetworkOnOff)
        TcpNetWorks::Instance().Connect(NetworkHelper::tcpIP, NetworkHelper::tcpPort);
}

void SelectStage_UnitUI::Describe(Engine::Type<SelectStage_UnitUI>& type) {
    type.Field("m_StageID", &SelectStage_UnitUI::m_StageID);
    type.Method("PushSinglePlayBtn", &SelectStage_UnitUI::PushSinglePlayBtn);
}

void SelectStage_UnitUI::SetData(const StageData& data) { m_StageID = data.ID; }

void SelectStage_UnitUI::PushSinglePlayBtn() {
    // This shows the room and does not start the battle, unlike the method of the same name in
    // SelectStageExUI.
    OpenWaitRoom("UI Root/Camera", m_StageID);
    Hide(Node::Find("Panel_UI_03_SelectStage"));
}

void PushMapSenceUI::Describe(Engine::Type<PushMapSenceUI>& type) {
    type.Method("CloseStageMap", &PushMapSenceUI::CloseStageMap);
    type.Method("PressFight", &PushMapSenceUI::PressFight);
}

void PushMapSenceUI::OnStart() {
    CameraObj = Node::Find("WorldRoot/MainCamObj/CamShakeObj");
    SceneRoot = Node::Find("_SceneRoot");
    baseUI = GetNode().FindChild("Camera/Panel_UI_01_BaseMainUI");
    chapterroot = GetNode().FindChild("Camera/PF_StageMap/ChapterRoot");
}

void PushMapSenceUI::CloseStageMap() {
    if (Node* popup = GetNode().FindChild("Camera/PF_UI_StageInfo"); popup && popup->IsActiveSelf())
        return Hide(popup);
    // The same name serves twice: "tower_2" would be the island below SelectLevelScene/tower and
    // the chapter's node below ChapterRoot. Without a name there is no island to give its collider
    // back.
    if (!chaptername.empty()) {
        const Node* island = Below(SceneRoot.Get(), "SelectLevelScene/tower/" + chaptername);
        if (auto* collider = island ? island->Get<Engine::BoxCollider>() : nullptr)
            collider->SetEnabled(true);
        Hide(Below(chapterroot.Get(), chaptername));
    }
    Hide(baseUI.Get());
    // The camera jumps back at once, without a flight.
    if (CameraObj)
        CameraObj->SetLocalPosition(TempCameraPos);
}

void PushMapSenceUI::PressFight() { ResetScene::LoadLevel(Keys::GameScene, true); }

void PveSenceUI::Describe(Engine::Type<PveSenceUI>& type) { type.Method("CloseStageMap", &PveSenceUI::CloseStageMap); }

void PveSenceUI::OnStart() { StageMap = Below(Node::Find("_SceneRoot"), "UI Root(PF_StageMap)"); }

void PveSenceUI::CloseStageMap() { Hide(StageMap.Get()); }

} // namespace Quoril
