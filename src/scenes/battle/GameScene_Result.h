/// The phase after a won battle: it ranks and records the clear, saves the rewards and opens the result view.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Quoril {

class GameResultView;

class GameScene_Result : public Engine::Component {
public:
    static void Describe(Engine::Type<GameScene_Result>& type);

    void ProcessStart();
    void RecvGameEnd(int stageId, StageClearT stageClearT, StageRankT rank);

private:
    void HideHud() const;

    Ref<GameResultView> _resultView;
    /// The parts of the HUD that make way for it.
    Ref<Node> m_ControlsPanel, m_MyStatusUI, m_StageInfoUI, m_OptionBtnUI, m_InDeadUI, m_TAModeCountObj;
};

} // namespace Quoril
