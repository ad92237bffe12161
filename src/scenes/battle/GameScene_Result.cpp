/*
 * Settles a finished battle and opens its result view. Settle ranks the battle, works out its
 * totals and hands over to RecvGameEnd, which records the clear, applies the gold and experience,
 * and then saves. ProcessStart goes through Settle first, so the totals are worked out before the
 * view shows them.
 */
#include "scenes/battle/GameScene_Result.h"

#include "core/profile/PlayerDataManager.h"
#include "engine/scene/Type.h"
#include "hud/UIHelper.h"
#include "hud/ending/GameResultView.h"
#include "lobby/items/Inventory.h"
#include "lobby/rewards/Roulette.h"
#include "scenes/BattleManager.h"

namespace Quoril {
namespace {

/// A stage beyond the next one to clear leaves no record.
void RecordClear(int stageId, StageClearT stageClearT, StageRankT rank) {
    const JobType job = PlayerDataManager::m_ActiveJobT;
    const int cleared = PlayerDataManager::GetClearStageID(job);
    // With stage 5 as the furthest cleared, stage 6 is recorded and becomes the furthest, stage 3
    // only has its record set again, and stage 7 is ignored.
    if (stageId > cleared + 1)
        return;
    PlayerDataManager::SetStageClear(job, stageId, stageClearT, rank, BattleManager::GetPlayTime());
    // Clearing an old stage again earns no spin.
    if (stageId > cleared) {
        PlayerDataManager::SetClearStageID(job, stageId);
        Roulette::AddSpins(1);
    }
}

} // namespace

void GameScene_Result::Describe(Engine::Type<GameScene_Result>& type) {
    type.Field("_resultView", &GameScene_Result::_resultView);
    type.Field("m_ControlsPanel", &GameScene_Result::m_ControlsPanel);
    type.Field("m_MyStatusUI", &GameScene_Result::m_MyStatusUI);
    type.Field("m_StageInfoUI", &GameScene_Result::m_StageInfoUI);
    type.Field("m_OptionBtnUI", &GameScene_Result::m_OptionBtnUI);
    type.Field("m_InDeadUI", &GameScene_Result::m_InDeadUI);
    type.Field("m_TAModeCountObj", &GameScene_Result::m_TAModeCountObj);
    type.Method("ProcessStart", &GameScene_Result::ProcessStart);
}

void GameScene_Result::Settle() {
    // A battle already settled stops here, so the later call from ProcessStart doesn't pay its
    // rewards a second time.
    if (BattleManager::IsSettled())
        return;
    const StageRankT rank = BattleManager::CalcRank();
    BattleManager::CalcResultTotals();
    RecvGameEnd(PlayerDataManager::GetStageID(), PlayerDataManager::m_StageClearT, rank);
}

void GameScene_Result::RecvGameEnd(int stageId, StageClearT stageClearT, StageRankT rank) {
    RecordClear(stageId, stageClearT, rank);
    BattleManager::ApplyRewardGoldAndExp();
    // Saving comes last, once the record, the spin and the rewards are in place.
    Inventory::Instance().Save();
}

void GameScene_Result::ProcessStart() {
    // Only a result reached without a clear, as by a fall in the tower, is settled here.
    Settle();
    HideHud();
    if (_resultView) {
        _resultView->GetNode().SetActive(true);
        _resultView->ShowResults();
    }
}

void GameScene_Result::HideHud() const {
    UIHelper::SetActiveControlPad(false);
    for (Node* part : {m_ControlsPanel, m_MyStatusUI, m_StageInfoUI, m_OptionBtnUI, m_InDeadUI, m_TAModeCountObj})
        if (part)
            part->SetActive(false);
}

} // namespace Quoril
