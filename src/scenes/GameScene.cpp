// The battle scene's start, frame and ways out. Its heroes are set up in GameSceneHeroes.cpp.
#include "scenes/GameScene.h"

#include "actors/characters/BaseHero.h"
#include "actors/effects/FxManager.h"
#include "actors/pools/CtrlManager.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "actors/sound/SoundManager.h"
#include "core/Keys.h"
#include "core/TimeManager.h"
#include "core/defines/EffDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "core/text/TextId.h"
#include "data/FileManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Text.h"
#include "hud/UIHelper.h"
#include "hud/UIManager.h"
#include "hud/bars/BossHealthBar.h"
#include "hud/buttons/SkillButtonsInitializer.h"
#include "hud/counters/ChapterNameDisplayer.h"
#include "hud/counters/GameComboView.h"
#include "lobby/items/Inventory.h"
#include "net/NetWorkCheckManager.h"
#include "net/tcp/TcpChatNetWorks.h"
#include "scenes/BattleManager.h"
#include "scenes/GameSceneManager.h"
#include "scenes/InitScene.h"
#include "scenes/ResetScene.h"
#include "scenes/StageManager.h"
#include "scenes/battle/ChallengeModeManager.h"
#include "scenes/battle/ChangeQuestDialogUI.h"
#include "scenes/battle/GameScene_Result.h"
#include "scenes/camera/GameCamera.h"

namespace Quoril {
namespace {

bool IsMode(GameModeType mode) { return PlayerDataManager::m_GameModeT == mode; }

const LevelsStruct* StageRow() { return FileManager::FindStageDataFromId(PlayerDataManager::GetStageID()); }

} // namespace

// The engine knows the members by these strings. Renaming a member in C++ does not change its
// string, and the compiler does not compare the two.
void GameScene::Describe(Engine::Type<GameScene>& type) {
    type.Field("m_GameModeT", &GameScene::m_GameModeT);
    type.Field("m_HeroStartPos", &GameScene::m_HeroStartPos);
    type.Field("m_TutorialStartZone", &GameScene::m_TutorialStartZone);
    type.Field("m_CamTransObj", &GameScene::m_CamTransObj);
    type.Field("m_WarriorAiCtrl", &GameScene::m_WarriorAiCtrl);
    type.Field("m_ArcherAiCtrl", &GameScene::m_ArcherAiCtrl);
    type.Field("m_WizardAiCtrl", &GameScene::m_WizardAiCtrl);
    type.Field("m_AssassinAiCtrl", &GameScene::m_AssassinAiCtrl);
    type.Field("m_SpawnAssassinAiCtrl", &GameScene::m_SpawnAssassinAiCtrl);
    type.Field("m_ScreenBG", &GameScene::m_ScreenBG);
    type.Field("m_StageNameObj", &GameScene::m_StageNameObj);
    type.Field("m_PlayerNameUI", &GameScene::m_PlayerNameUI);
    type.Field("m_DeadUI", &GameScene::m_DeadUI);
    type.Field("m_LabelStageName", &GameScene::m_LabelStageName);
    type.Field("m_ChapterNameDisplayer", &GameScene::m_ChapterNameDisplayer);
    type.Field("m_SkillButtonsInitializer", &GameScene::m_SkillButtonsInitializer);
    type.Field("m_ComboView", &GameScene::m_ComboView);
    type.Field("m_BossHealthBar", &GameScene::m_BossHealthBar);
    type.Field("m_AttackedAnimator", &GameScene::m_AttackedAnimator);
    type.Field("m_AttackedTrigger", &GameScene::m_AttackedTrigger);
    type.Event("HeroSpawned", &GameScene::HeroSpawned);
    type.Event("Prepared", &GameScene::Prepared);
    type.Method("RetryGame", &GameScene::RetryGame);
    type.Method("GiveupGame", &GameScene::GiveupGame);
    type.Method("GoLobbyScene", &GameScene::GoLobbyScene);
    type.Method("GoPushMapScene", &GameScene::GoPushMapScene);
    type.Method("SelectJob", &GameScene::SelectJob);
    type.Method("PlayLevelUpEff", &GameScene::PlayLevelUpEff);
    type.Method("SetBattleFailWaitType", &GameScene::SetBattleFailWaitType);
}

void GameScene::OnCreate() { SetEnabled(InitScene::CheckSystemInit()); }

// The mode and the job are settled first, because InitServices hands the job to ObjectManager and
// PreparePlay branches on the mode. If the battle cannot be played, the start ends early and
// Prepared is not raised.
void GameScene::OnStart() {
    Engine::Time::SetScale(1);
    UIManager::m_bBtnBlock = false;
    // The scene's own mode is a fallback; one that was chosen beforehand wins.
    if (IsMode(GameModeType::NONE))
        PlayerDataManager::m_GameModeT = m_GameModeT;
    // The tutorial is played as a warrior, whatever job is active in the profile.
    m_JobType = IsMode(GameModeType::TUTORIAL) ? JobType::WARRIOR : PlayerDataManager::m_ActiveJobT;

    InitServices();
    if (!PreparePlay())
        return Abandon();
    GameSceneManager::Init();
    GameSceneManager::ChangeProcess(GameSceneManager::Process::GAME);
    ShowStageName();
    ChallengeModeManager::ResetCheckFlag();
    PrepareCamera();
    PrepareDialogue();
    Prepared.Raise();
}

void GameScene::OnUpdate(float delta) {
    NetWorkCheckManager::CheckUpdate();
    TimeManager::Update();
    SoundManager::Update(delta);
    TcpChatNetWorks::Instacne().FlushQueue();
}

// Leaving the scene by any road ends here, so this is where an unsettled battle is undone. If the
// game was not initialised, the managers are left alone.
void GameScene::OnDestroy() {
    if (!InitScene::IsInit())
        return;
    // A battle left by a retry, or closed with the game, keeps nothing; one won or given up is settled already.
    BattleManager::Forfeit();
    ObjectManager::Clean();
    CtrlManager::Clean();
    StageManager::Clean();
}

// PlayerHelper comes first, so that the running scene is known while the other services start. The
// job must be final by now.
void GameScene::InitServices() {
    PlayerHelper::Init(this);
    FxManager::Reset();
    FxManager::SetAttackedAnim(m_AttackedAnimator, m_AttackedTrigger);
    // The hit cue first shows at the first blow on the hero, in the thick of a fight: its pictures are made now.
    if (m_AttackedAnimator)
        Engine::Canvas::Rehearse(m_AttackedAnimator->GetNode());
    SoundManager::Reset();
    SoundManager::InitBGM();
    ObjectManager::Init(m_JobType);
    CtrlManager::Init();
    StageManager::Init(*this, m_ScreenBG);
    UIManager::InitGameScene(m_ComboView, m_BossHealthBar);
    if (m_SkillButtonsInitializer)
        m_SkillButtonsInitializer->InitializeButtons();
}

// In a party game outside the tutorial this returns at once with m_bPlayerAllReady still false, so
// triggers and AI go on waiting. Otherwise the hero is prepared first, and the stage is loaded
// only if that worked.
bool GameScene::PreparePlay() {
    // A party's heroes come from its server.
    if (PlayerHelper::IsMultiPlay() && !IsMode(GameModeType::TUTORIAL))
        return true;
    m_bPlayerAllReady = true;
    PlayerDataManager::m_SuperPeerId = PlayerDataManager::m_AccountID;
    // The HUD reads the books as soon as it hears of the hero, and they still hold the last battle.
    BattleManager::InitOpenWorldBattleInfo();
    if (IsMode(GameModeType::TUTORIAL))
        return PreparePlay_Tutorial() && LoadStage(m_TutorialStartZone);
    // Raids and the open world load no stage here, so their books stay as the reset above left
    // them. Other modes begin in zone 0, the tutorial in m_TutorialStartZone.
    return PreparePlay_Single() && (IsMode(GameModeType::RAID) || IsMode(GameModeType::OPEN_WORLD) || LoadStage(0));
}

// False means that the data row, the stage or the start zone is missing; OnStart then abandons the
// battle.
bool GameScene::LoadStage(int startZone) {
    const LevelsStruct* row = StageRow();
    if (!row) {
        Log::Error("Not Found StageData - id:{}", PlayerDataManager::GetStageID());
        return false;
    }
    const auto difficulty = static_cast<StageDifT>(row->Dif);
    if (!StageManager::LoadStage(difficulty, row->Chapter, row->Stage))
        return false;
    if (!StageManager::EnableZone(startZone)) {
        Log::Error("Stage {} has no zone {}", row->ID, startZone);
        return false;
    }
    // This has to follow the loading, because the rewards are divided by the monster counts that
    // StageManager reports for the loaded stage.
    BattleManager::InitBattleInfo(difficulty, row->Chapter, row->Stage);
    return true;
}

// PreparePlay may have raised the flag before it failed. It is lowered again so that triggers and
// AI do not start in a battle that is being left.
void GameScene::Abandon() {
    m_bPlayerAllReady = false;
    GoLobbyScene();
    UIHelper::PopupUI_SmallOk("stage.unplayable", "stage.unplayable.why");
}

void GameScene::ShowStageName() {
    if (m_StageNameObj)
        m_StageNameObj->SetActive(true);
    // Raids and the open world show the banner object but get no stage text, as no row is looked
    // up for them.
    const LevelsStruct* row = IsMode(GameModeType::RAID) || IsMode(GameModeType::OPEN_WORLD) ? nullptr : StageRow();
    if (!row)
        return;
    UIHelper::SetContent(m_LabelStageName, row->Level, false);
    if (m_ChapterNameDisplayer)
        m_ChapterNameDisplayer->Init(row->Name);
}

void GameScene::PrepareCamera() { GameCamera::FrameMyHero(m_CamTransObj); }

// This is preparation only: if the screen, the dialogue or its panel is missing, nothing happens
// and the start goes on.
void GameScene::PrepareDialogue() {
    const Node* screen = Node::Find("UI Root/Camera");
    if (Node* dialog = screen ? screen->FindChild("QuestDialogUI") : nullptr)
        if (auto* panel = dialog->Get<ChangeQuestDialogUI>())
            panel->RehearsePortrait();
}

// Only the death of the player's own hero brings up the panel; heroes of other accounts are
// ignored.
void GameScene::OnDeadHero(BaseHero& hero) {
    // A won stage stays won.
    if (m_DeadUI && !m_bStageClear && hero.GetAccountId() == PlayerDataManager::m_AccountID)
        m_DeadUI->SetActive(true);
}

// The flag is set before the settlement, and from then on OnDeadHero shows no defeat. Passing
// false lowers the flag but does not take a settlement back.
void GameScene::SetStageClear(bool clear) {
    m_bStageClear = clear;
    if (clear)
        GameScene_Result::Settle();
}

// Nothing is settled here, so the old scene's OnDestroy forfeits the gains of a battle still open.
// The time scale is put back to 1 in case the game was slowed or paused.
void GameScene::RetryGame() {
    m_BattleFailWaitT = BattleFailWaitT::Wait_Retry;
    Engine::Time::SetScale(1);
    GoRetryGame(PlayerDataManager::GetStageID());
}

void GameScene::GoRetryGame(int stageId) { RecvGameRetrySingle(stageId, PlayerDataManager::m_ActiveJobT); }

void GameScene::RecvGameRetrySingle(int stageId, JobType jobT) {
    // The clear state is kept aside and put back, so that it is the same after the change of job
    // as before it.
    const StageClearT clearT = PlayerDataManager::m_StageClearT;
    PlayerDataManager::SetActiveJobT(jobT);
    PlayerDataManager::m_StageClearT = clearT;
    PlayerDataManager::SetStageID(stageId);
    PlayerDataManager::m_GameRoomT = GameRoomType::LOCAL;
    // The mode stays as it was, and it picks the scene to load: the open world has its own, and
    // the other modes share the battle scene.
    ResetScene::LoadLevel(IsMode(GameModeType::OPEN_WORLD) ? Keys::OpenWorld : Keys::GameScene, false);
}

// The totals must be worked out before RecvGiveupGame, which writes them into the profile.
void GameScene::GiveupGame() {
    Engine::Time::SetScale(1);
    m_BattleFailWaitT = BattleFailWaitT::Wait_GiveUp;
    BattleManager::CalcResultTotals();
    RecvGiveupGame();
}

// Applying the rewards settles the battle, so the gains survive when the scene is destroyed on the
// way to the lobby. Called on its own, this would write whatever totals were worked out last.
void GameScene::RecvGiveupGame() {
    BattleManager::ApplyRewardGoldAndExp();
    // The loot is kept with the gold and the experience.
    Inventory::Instance().Save();
    GoLobbyScene();
}

void GameScene::ForceGiveup() {
    UIHelper::GameStateNotice(UIHelper::NoticeT::Top, TextId::GiveUp);
    GiveupGame();
}

void GameScene::GoLobbyScene() { ResetScene::LoadLevel(Keys::LobbyScene, true); }

void GameScene::GoPushMapScene() { ResetScene::LoadLevel(Keys::PushMap, true); }

// An unknown name leaves the job unchanged. OnStart sets m_JobType itself, so a choice made before
// it is overwritten.
void GameScene::SelectJob(std::string_view jobName) {
    for (JobType job : PlayableJobs)
        if (m_JobTNames[Index(job)] == jobName)
            m_JobType = job;
}

// The effect plays at position zero, not at the hero; a level gained in battle shows its own
// through BattleManager::CheckLevelUp.
void GameScene::PlayLevelUpEff() { FxManager::PlayEff(Effect::LevelUp, Vec3(0), Vec3(0)); }

} // namespace Quoril
