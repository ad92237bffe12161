/// The phase after a won battle: it opens the result view. The clear is ranked and recorded, and the rewards saved,
/// as the stage is won, a few seconds earlier.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Quoril {

class GameResultView;

class GameScene_Result : public Engine::Component {
public:
    static void Describe(Engine::Type<GameScene_Result>& type);

    /// Ranks the battle, records its clear and saves all that it brought; once a battle. A stage is settled the moment
    /// it is won, so that a game closed or cut short in the victory keeps the win, and the result only shows it.
    static void Settle();
    static void RecvGameEnd(int stageId, StageClearT stageClearT, StageRankT rank);

    void ProcessStart();

private:
    void HideHud() const;

    Ref<GameResultView> _resultView;
    /// The parts of the HUD that make way for it.
    Ref<Node> m_ControlsPanel, m_MyStatusUI, m_StageInfoUI, m_OptionBtnUI, m_InDeadUI, m_TAModeCountObj;
};

} // namespace Quoril
