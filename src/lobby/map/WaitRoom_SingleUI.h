/// Starts a single player's battle: writes its parameters into the profile and loads the battle scene.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Quoril {

class WaitRoom_SingleUI : public Engine::Component {
public:
    static void Describe(Engine::Type<WaitRoom_SingleUI>& type);

    /// An id that is no stage changes nothing.
    void SetStageID(int id);
    void SetStageClearType(StageClearT clearT) { m_StageClearT = clearT; }
    /// Needs a play key, but spends none.
    void PushGameStartBtn();
    void RecvGameStartSingle(int stageId, JobType job);
    void GoLobbyScene();

private:
    int m_StageId = 0;
    StageClearT m_StageClearT = StageClearT::None;
};

} // namespace Quoril
