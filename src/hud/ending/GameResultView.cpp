/*
 * Fills the victory screen from the active hero and the battle's totals, then reports the win. A
 * watched reward doubles the gold and runs the same filling again, so the screen is built in one
 * place. The ways on write what is needed to PlayerDataManager, if anything, and load another
 * scene.
 */
#include "hud/ending/GameResultView.h"

#include "core/CommonHelper.h"
#include "core/profile/PlayerDataManager.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "hud/ending/GoldRewardPopup.h"
#include "hud/ending/RewardsDisplayer.h"
#include "net/NetworkHelper.h"
#include "publisher/PvManager.h"
#include "scenes/BattleManager.h"
#include "scenes/ResetScene.h"

namespace Quoril {

void GameResultView::Describe(Engine::Type<GameResultView>& type) {
    type.Field("_stars", &GameResultView::_stars);
    type.Field("_rank", &GameResultView::_rank);
    type.Field("_rewardDisplayer", &GameResultView::_rewardDisplayer);
    type.Field("_level", &GameResultView::_level);
    type.Field("_playedTime", &GameResultView::_playedTime);
    type.Field("_expBar", &GameResultView::_expBar);
    type.Field("_expText", &GameResultView::_expText);
    type.Field("_doubleRewButton", &GameResultView::_doubleRewButton);
    type.Field("_goldRewardPopup", &GameResultView::_goldRewardPopup);
    type.Method("ShowResults", &GameResultView::ShowResults);
    type.Method("OnRewardWatched", &GameResultView::OnRewardWatched);
    type.Method("QuitToLobby", &GameResultView::QuitToLobby);
}

void GameResultView::ShowResults() {
    const HeroInfo& hero = PlayerDataManager::ActiveHero();
    const int seconds = static_cast<int>(BattleManager::GetPlayTime());
    ShowRank(BattleManager::GetRank());
    _level->SetNumber(hero.m_Lv);
    // 3725.9 seconds lose their fraction and show as 02:05, since whole hours are dropped.
    _playedTime->Format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    _expBar->SetFill(CommonHelper::GetValueForLvUpHero(hero.m_Lv, hero.m_Exp));
    _expText->SetText(CommonHelper::GetExpText(hero.m_Lv, hero.m_Exp));
    _rewardDisplayer->Show();
    Plenvo::PvManager::instance->OnGameFinished(true, 0);
}

void GameResultView::ShowRank(StageRankT rank) {
    // A rank outside D to SS leaves the text and the stars as they were.
    if (rank < StageRankT::D || rank > StageRankT::SS)
        return;
    _rank->SetText(Engine::EnumName(rank));
    EnableStars(PlayerDataManager::GetStarsCount(rank));
}

// A count of 3 shows stars 0 to 2 and hides the rest, so stars from an earlier call don't linger.
void GameResultView::EnableStars(int count) {
    for (int i = 0; i < std::ssize(_stars); ++i)
        _stars[i]->SetActive(i < count);
}

void GameResultView::OnRewardWatched(int) {
    _doubleRewButton->GetNode().SetActive(false);
    // The doubling comes before ShowResults, whose reward list reads the battle's gold afresh.
    _goldRewardPopup->Show(BattleManager::DoubleGoldResult());
    ShowResults();
}

void GameResultView::QuitToLobby() { ResetScene::LoadLevel("03_LobbyScene", true); }

void GameResultView::RecvGameRetrySingle(int stageId, JobType jobT) {
    // The job, stage and modes are set before the load is asked for, so the new scene can find
    // them in place.
    PlayerDataManager::SetActiveJobT(jobT);
    PlayerDataManager::SetStageID(stageId);
    PlayerDataManager::m_GameModeT = GameModeType::MIN;
    PlayerDataManager::m_GameRoomT = NetworkHelper::bNetworkOnOff ? GameRoomType::Single : GameRoomType::LOCAL;
    ResetScene::LoadLevel("05_GameScene", true);
}

} // namespace Quoril
