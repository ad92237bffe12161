/// The buttons of the older stage map and stage list, which find their panels by path.
#pragma once

#include "core/Common.h"

namespace Quoril {

struct StageData;

/// Shows the wait room below the node at `parentPath` and hands it the stage. Null when there is none.
Node* OpenWaitRoom(std::string_view parentPath, int stageId);

/// The party mode's make-room button.
class SelectStageUI : public Engine::Component {
public:
    static void Describe(Engine::Type<SelectStageUI>& type);

    void PushMakeRoomBtn();
};

/// One stage of the list.
class SelectStage_UnitUI : public Engine::Component {
public:
    static void Describe(Engine::Type<SelectStage_UnitUI>& type);

    void SetData(const StageData& data);
    void PushSinglePlayBtn();

private:
    int m_StageID = 0;
};

class PushMapSenceUI : public Engine::Component {
public:
    /// The open chapter, and the camera's place before it was opened.
    static inline std::string chaptername;
    static inline Vec3 TempCameraPos{0};

    static void Describe(Engine::Type<PushMapSenceUI>& type);

    /// Closes the stage pop-up if it is open, and else the chapter.
    void CloseStageMap();
    void PressFight();

    void OnStart() override;

private:
    Ref<Node> SceneRoot, baseUI, CameraObj, chapterroot;
};

class PveSenceUI : public Engine::Component {
public:
    static void Describe(Engine::Type<PveSenceUI>& type);

    void CloseStageMap();

    void OnStart() override;

private:
    Ref<Node> StageMap;
};

} // namespace Quoril
