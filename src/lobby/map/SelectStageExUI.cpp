/*
 * Leads back from a pop-up or a chapter to the overview, and runs the choice of stage on the older
 * map. SetChapterList derives the difficulty and chapter from the active hero's progress, at the
 * start and again on request; a touched node is looked up with them. The touch stores the stage
 * and opens the pop-up, and PushSinglePlayBtn starts that stage. Closing a chapter flies the
 * camera to the pose that SelectChapterBtn saved.
 */
#include "lobby/map/SelectStageExUI.h"

#include "actors/sound/SoundManager.h"
#include "core/defines/GeneralDefine.h"
#include "core/defines/SoundDefine.h"
#include "core/logging/DebugLog.h"
#include "core/profile/PlayerDataManager.h"
#include "data/FileManager.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"
#include "lobby/map/ChapterView.h"
#include "lobby/map/SelectChapterBtn.h"
#include "lobby/map/StageInfoUI.h"
#include "lobby/map/older/OlderMap.h"

namespace Quoril {

using Engine::Tweens;

namespace {

int NextStageId() { return PlayerDataManager::GetClearStageID(PlayerDataManager::m_ActiveJobT) + 1; }

} // namespace

void SelectStageExUI::Describe(Engine::Type<SelectStageExUI>& type) {
    type.Field("m_StageInfoPopup", &SelectStageExUI::m_StageInfoPopup);
    type.Field("m_ChapterNodeRoots", &SelectStageExUI::m_ChapterNodeRoots);
    type.Field("_backToLobbyButton", &SelectStageExUI::_backToLobbyButton);
    type.Field("_chapterView", &SelectStageExUI::_chapterView);
    type.Field("_chaptersRoot", &SelectStageExUI::_chaptersRoot);
    type.Field("_camera", &SelectStageExUI::_camera);
    type.Field("_transitionDuration", &SelectStageExUI::_transitionDuration);
    type.Method("PushCloseStageInfo", &SelectStageExUI::PushCloseStageInfo);
    type.Method("CheckStageNodeTouch", &SelectStageExUI::CheckStageNodeTouch);
    type.Method("PushSinglePlayBtn", &SelectStageExUI::PushSinglePlayBtn);
    type.Method("ChangeChapterList", &SelectStageExUI::ChangeChapterList);
}

void SelectStageExUI::OnStart() {
    SetChapterNodes();
    SetChapterList();
}

void SelectStageExUI::OnUpdate(float) {
    if (m_bReserveSetChapterList)
        SetChapterList();
}

void SelectStageExUI::SetChapterNodes() {
    for (std::size_t chapter = 1; const Ref<Node>& root : m_ChapterNodeRoots) {
        // Chapters count from 1, so the first root takes entry 1 and entry 0 is not read.
        const int stages = GeneralDefine::m_StageMaxInChapter.at(chapter++);
        for (int stage = 0; stage < stages; ++stage) {
            const std::string name = fmt::format("Stage_{}", stage);
            const Node* node = root->FindChild(name);
            // One missing node ends the whole pass, so later stages and chapters keep the sprites
            // they have.
            if (!node)
                return DebugLog::LogError("Not Found Stage Node:{}", name);
            if (auto* image = node->Get<Engine::Image>(); image && stage <= NextStageId())
                image->SetSpriteByName("guanqia01_light");
        }
    }
}

void SelectStageExUI::SetChapterList() {
    m_bReserveSetChapterList = false;
    const LevelsStructDataSet& levels = LevelsStructDataSet::Instance();
    // Past the last stage the ID is held in range: with 40 rows and 39 as the cleared ID, the
    // smaller of 40 and 39 is taken. If no row has the ID, the chapter and difficulty stay as they
    // were.
    if (const LevelsStruct* stage = levels.Get(std::min(NextStageId(), levels.Count() - 1))) {
        m_StageDifT = static_cast<StageDifT>(stage->Dif);
        m_CurChapter = stage->Chapter;
    }
}

void SelectStageExUI::CheckStageNodeTouch(Node& stageObj) {
    const std::optional<int> number = NumberInName(stageObj);
    // The number in the name counts within the chapter, so "Stage_3" means another stage after
    // ChangeChapterList.
    const LevelsStruct* stage = number ? FileManager::FindStageData(m_StageDifT, m_CurChapter, *number) : nullptr;
    if (!stage)
        return;
    SoundManager::PlaySnd(Sound::OpenWindow);
    if (!IsReachable(*stage))
        return;
    m_SelectedStageID = stage->ID;
    m_SelectedStageClearType = StageClearT::Normal;
    if (m_StageInfoPopup)
        m_StageInfoPopup->Open(m_SelectedStageID, m_SelectedStageClearType);
}

void SelectStageExUI::PushSinglePlayBtn() {
    // OpenWaitRoom has already shown the room and given it the stage, so the push can follow at
    // once. Without a room nothing happens.
    if (Node* room = OpenWaitRoom("UI Root(PF_StageMap)/Camera", m_SelectedStageID)) {
        room->Call("PushGameStartBtn");
        room->SetActive(false);
    }
}

void SelectStageExUI::PushCloseStageInfo() {
    if (m_StageInfoPopup && m_StageInfoPopup->GetNode().IsActiveSelf())
        return m_StageInfoPopup->GetNode().SetActive(false);
    // Closing gives every island its collider back.
    _chapterView->Close();
    FlyBack();
}

// The saved pose is local, hence the local tweens. The islands have their colliders again during
// the flight, but SelectChapterBtn ignores presses while the camera moves. The overview and the
// button return on arrival.
void SelectStageExUI::FlyBack() {
    Tweens::RotateLocal(*_camera, Engine::ToEuler(SelectChapterBtn::TempCameraRotation), _transitionDuration);
    Tweens::MoveLocal(*_camera, SelectChapterBtn::TempCameraPos, _transitionDuration)
        .OnComplete([back = _backToLobbyButton, overview = _chaptersRoot] {
            back->SetActive(true);
            overview->SetActive(true);
        });
}

} // namespace Quoril
