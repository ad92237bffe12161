/// The controller of a battle scene: it sets up the services, the hero and the stage, calls the friend hero in, and
/// carries out retry and give-up. PlayerHelper::GetGameScene() is the running one.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Quoril {

class BaseCharacter;
class BaseHero;
class BossHealthBar;
class ChapterNameDisplayer;
class GameComboView;
class HeroAICtrl;
class SkillButtonsInitializer;
struct LevelsStruct;

class GameScene : public Engine::Component {
public:
    static void Describe(Engine::Type<GameScene>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float delta) override;
    void OnDestroy() override;

    /// Null without a friend record.
    BaseHero* SpawnFriendHero();
    /// The friend has died, or its time is up.
    void OnDeadSpawnedHero(BaseHero& hero);
    void OnDeadHero(BaseHero& hero);
    void OnRebirthHero(std::string_view /*name*/) {}

    /// Starts the stage over; what was gained in it is lost.
    void RetryGame();
    void GoRetryGame(int stageId);
    void RecvRetryGame(int stageId, StageClearT /*stageClearT*/) { GoRetryGame(stageId); }
    void RecvGameRetrySingle(int stageId, JobType jobT);
    /// Keeps the gold and the experience, and leaves for the lobby.
    void GiveupGame();
    void RecvGiveupGame();
    void ForceGiveup();
    void GoLobbyScene();
    void GoPushMapScene();

    void SelectJob(std::string_view jobName);
    void PlayLevelUpEff();
    void SetBattleFailWaitType(BattleFailWaitT type) { m_BattleFailWaitT = type; }
    /// A stage cleared is won: the battle is settled at once.
    void SetStageClear(bool clear);
    BattleFailWaitT GetBattleFailWaitType() const { return m_BattleFailWaitT; }

    /// The player's hero is placed and has its level, but no stats or controllers yet.
    Engine::Event<BaseCharacter&> HeroSpawned;
    /// The last step of the scene's start.
    Engine::Event<> Prepared;

    bool m_bStageClear = false;
    /// Triggers and the heroes' AI wait for it.
    bool m_bPlayerAllReady = false;
    Ref<HeroAICtrl> m_MyHeroAiCtrl;

private:
    void InitServices();
    /// Each is false when the battle cannot be played.
    bool PreparePlay();
    bool PreparePlay_Single();
    bool PreparePlay_Tutorial();
    bool LoadStage(int startZone);
    void Abandon();
    void ShowStageName();
    void PrepareCamera();
    /// Readies the dialogue panel's first portrait while the battle loads.
    void PrepareDialogue();
    void RefreshPlayerNames();

    BaseHero* SpawnMyHero(Vec3 position, int level);
    void TakeControl(BaseHero& hero, int level);
    void AttachFriendAiCtrl(BaseHero& hero);

    /// The mode of a battle that was opened without one.
    GameModeType m_GameModeT = GameModeType::MIN;
    Vec3 m_HeroStartPos{0};
    int m_TutorialStartZone = 0;
    /// Its local transform, if it is set, becomes the camera rig's base offset and rotation.
    Ref<Node> m_CamTransObj;
    Asset<Engine::Template> m_WarriorAiCtrl, m_ArcherAiCtrl, m_WizardAiCtrl, m_AssassinAiCtrl, m_SpawnAssassinAiCtrl;

    Ref<Node> m_ScreenBG;
    Ref<Node> m_StageNameObj;
    Ref<Node> m_PlayerNameUI;
    Ref<Node> m_DeadUI;
    Ref<Engine::Text> m_LabelStageName;
    Ref<ChapterNameDisplayer> m_ChapterNameDisplayer;
    Ref<SkillButtonsInitializer> m_SkillButtonsInitializer;
    Ref<GameComboView> m_ComboView;
    Ref<BossHealthBar> m_BossHealthBar;
    Ref<Engine::Animator> m_AttackedAnimator;
    std::string m_AttackedTrigger = "Show";

    JobType m_JobType = JobType::WARRIOR;
    BattleFailWaitT m_BattleFailWaitT = BattleFailWaitT::None;
    Ref<HeroAICtrl> m_FriendHeroAiCtrl;
};

} // namespace Quoril
