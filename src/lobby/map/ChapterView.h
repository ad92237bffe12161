/// One chapter's stage buttons, and the way from them through the stage pop-up into the battle.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Quoril {

class StageInfoUI;
class StageLevelUI;
class TranslatedTextView;
class WaitRoom_SingleUI;
struct LevelsStruct;

/// The active hero has cleared every stage before this one.
bool IsReachable(const LevelsStruct& stage);

class ChapterView : public Engine::Component {
public:
    static void Describe(Engine::Type<ChapterView>& type);

    Engine::Event<> Opened;
    Engine::Event<> Closed;

    void Open(int chapterNum);
    void Close();
    void LoadChapterData();
    /// `index` counts from 0 within the chapter.
    void OpenStage(int index);
    void EnterGameRoom();

    void OnCreate() override;

private:
    void SetShown(bool shown);
    const LevelsStruct* FindStage(int index) const;

    Ref<Node> _modelsRoot;
    /// As many as the longest chapter needs; the spare ones are hidden.
    std::vector<Ref<StageLevelUI>> _levels;
    Ref<StageInfoUI> _stageInfoPopup;
    Ref<WaitRoom_SingleUI> _waitRoom;
    Ref<TranslatedTextView> _title;
    int _currentChapter = 0;
    int _selectedStage = 0;
    StageClearT _selectedStageType = StageClearT::Min;
};

} // namespace Quoril
