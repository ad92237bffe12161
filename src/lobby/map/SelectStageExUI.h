/// The way back from a stage pop-up and from a chapter to the overview. It also serves the older map, whose stages are
/// plain nodes named "Stage_" and their number.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Quoril {

class ChapterView;
class StageInfoUI;

class SelectStageExUI : public Engine::Component {
public:
    static void Describe(Engine::Type<SelectStageExUI>& type);

    /// The current chapter is worked out again in the next frame.
    static void ReserveSetChapterList() { m_bReserveSetChapterList = true; }

    /// Closes the pop-up if it is open, and else the chapter.
    void PushCloseStageInfo();
    void CheckStageNodeTouch(Node& stageObj);
    void PushSinglePlayBtn();
    void ChangeChapterList(int chapter) { m_CurChapter = chapter; }
    StageDifT GetSelectStageDifT() const { return m_StageDifT; }
    bool IsPopUp_SubWindow() const { return false; }

    void OnStart() override;
    void OnUpdate(float delta) override;

private:
    static inline bool m_bReserveSetChapterList = false;

    void SetChapterNodes();
    void SetChapterList();
    void FlyBack();

    Ref<StageInfoUI> m_StageInfoPopup;
    std::vector<Ref<Node>> m_ChapterNodeRoots;
    Ref<Node> _backToLobbyButton;
    Ref<ChapterView> _chapterView;
    Ref<Node> _chaptersRoot;
    Ref<Node> _camera;
    float _transitionDuration = 2;
    int m_CurChapter = -1;
    StageClearT m_SelectedStageClearType = StageClearT::Normal;
    StageDifT m_StageDifT = StageDifT::Easy;
    int m_SelectedStageID = 0;
};

} // namespace Quoril
