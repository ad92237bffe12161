/*
 * Shows one chapter at a time and carries the player's choice of stage towards the battle. Open
 * sets the chapter before it fills the buttons, because each stage lookup reads it. OpenStage
 * remembers a reachable stage and shows its pop-up; EnterGameRoom later hands that stage to the
 * wait room. Opened and Closed let others react, such as the islands, which switch their
 * colliders.
 */
#include "lobby/map/ChapterView.h"

#include "actors/sound/SoundManager.h"
#include "core/defines/SoundDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "core/text/TranslatedTextView.h"
#include "data/FileManager.h"
#include "engine/scene/Type.h"
#include "lobby/map/StageInfoUI.h"
#include "lobby/map/StageLevelUI.h"
#include "lobby/map/WaitRoom_SingleUI.h"
#include "publisher/PvManager.h"

namespace Quoril {

// With 6 as the hero's cleared stage ID, stages up to 7 pass and 8 does not.
bool IsReachable(const LevelsStruct& stage) {
    return PlayerDataManager::GetClearStageID(PlayerDataManager::m_ActiveJobT) >= stage.ID - 1;
}

void ChapterView::Describe(Engine::Type<ChapterView>& type) {
    type.Field("_modelsRoot", &ChapterView::_modelsRoot);
    type.Field("_levels", &ChapterView::_levels);
    type.Field("_stageInfoPopup", &ChapterView::_stageInfoPopup);
    type.Field("_waitRoom", &ChapterView::_waitRoom);
    type.Field("_title", &ChapterView::_title);
    type.Event("Opened", &ChapterView::Opened);
    type.Event("Closed", &ChapterView::Closed);
    type.Method("OpenStage", &ChapterView::OpenStage);
    type.Method("EnterGameRoom", &ChapterView::EnterGameRoom);
}

void ChapterView::OnCreate() {
    _stageInfoPopup->GetNode().SetActive(false);
    SetShown(false);
}

void ChapterView::SetShown(bool shown) {
    _modelsRoot->SetActive(shown);
    GetNode().SetActive(shown);
}

void ChapterView::Open(int chapterNum) {
    _currentChapter = chapterNum;
    SetShown(true);
    LoadChapterData();
    Opened.Raise();
}

void ChapterView::Close() {
    SetShown(false);
    Closed.Raise();
}

const LevelsStruct* ChapterView::FindStage(int index) const {
    return FileManager::FindStageData(StageDifT::Easy, _currentChapter, index);
}

void ChapterView::LoadChapterData() {
    if (const LevelsStruct* first = FindStage(0))
        _title->Show(StageName(first->Name).term);

    // Stages are cleared in order, so the cleared ones are the first.
    const JobType job = PlayerDataManager::m_ActiveJobT;
    const int cleared = PlayerDataManager::GetClearStagesCount(job, _currentChapter);
    for (int index = 0; index < std::ssize(_levels); ++index) {
        const StageClearInfo* record =
            index < cleared ? PlayerDataManager::GetStageClearInfo(job, index, _currentChapter) : nullptr;
        StageLevelUI& level = *_levels[index];
        level.GetNode().SetActive(FindStage(index) != nullptr);
        level.SetInfo(record ? PlayerDataManager::GetStarsCount(record->m_NRankT) : 0, record != nullptr);
        // With 3 stages cleared, buttons 0 to 2 have records and button 3 gets the marker. Once a
        // chapter of 10 is done, the marker falls on button 10, which has no stage and so stays
        // hidden.
        level.MarkAsNext(index == cleared);
    }
}

void ChapterView::OpenStage(int index) {
    const LevelsStruct* stage = FindStage(index);
    if (!stage)
        return;
    SoundManager::PlaySnd(Sound::OpenWindow);
    // A stage out of reach leaves the earlier choice in place.
    if (IsReachable(*stage)) {
        _selectedStage = stage->ID;
        _selectedStageType = StageClearT::Min;
        _stageInfoPopup->Open(_selectedStage, _selectedStageType);
    }
    Plenvo::PvManager::instance->OnGameStarted(index);
}

// The stage and the clear type go in before the push, which works with what the room holds. The
// room is active just for these calls.
void ChapterView::EnterGameRoom() {
    _waitRoom->GetNode().SetActive(true);
    _waitRoom->SetStageID(_selectedStage);
    _waitRoom->SetStageClearType(StageClearT::Min);
    _waitRoom->PushGameStartBtn();
    _waitRoom->GetNode().SetActive(false);
}

} // namespace Quoril
