#include "scenes/triggers/BossClearCheckTrig.h"

#include "actors/characters/BaseHero.h"
#include "actors/characters/BaseMonster.h"
#include "actors/effects/FxManager.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "actors/sound/SoundManager.h"
#include "combatants/heroes/HeroAICtrl.h"
#include "core/defines/SoundDefine.h"
#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "hud/UIHelper.h"
#include "hud/UIManager.h"
#include "hud/bars/BossHealthBar.h"
#include "hud/labels/GuideMonPositionUI.h"
#include "scenes/BattleManager.h"
#include "scenes/camera/GameCamera.h"

namespace Quoril {
namespace {

constexpr float EntranceTime = 3;
constexpr float EntranceCameraHeight = 2;
constexpr float SlowMotionScale = 0.2f;
/// In slowed time, so it lasts two real seconds.
constexpr float SlowMotionTime = 0.4f;
constexpr float WinCameraDelay = 1;
constexpr float WinPoseDelay = 0.5f;
constexpr float ResultDelay = 6;

bool IsBoss(const BaseMonster* monster) { return monster->GetGrade() == MonGrade::BOSS; }

// Not told by hit points: the quick-time boss has none during its last scene, and pays only at the end of it.
bool IsLivingBoss(const BaseMonster* monster) { return IsBoss(monster) && !monster->IsKilled(); }

/// A stage is won by a hero who stands; one that has fallen must be reborn first.
bool IsMyHeroDown() {
    const BaseHero* hero = ObjectManager::m_MyHeroScript;
    return hero && (hero->IsDead() || hero->GetStatusBase(BaseStatT::HP) <= 0);
}

/// Stops everybody whom the player does not steer, or lets them go on.
void HoldTheFight(bool hold) {
    if (HeroAICtrl* ai = PlayerHelper::GetMyHeroAiCtrl()) {
        if (UIManager::IsActiveAutoPlay())
            ai->SetAwake(!hold);
        if (HeroAICtrl* friendAi = ai->GetChildAiCtrl())
            friendAi->SetAwake(!hold);
    }
    if (PlayerHelper::IsSuperPeer())
        PlayerHelper::SetAwakeMonsters(!hold);
    GuideMonPositionUI::SetHideGuidePos(hold);
    GuideMonPositionUI::SetHideMonGuidePos(hold);
    BattleManager::m_TAMode_Stop = hold;
}

} // namespace

void BossClearCheckTrig::Describe(Engine::Type<BossClearCheckTrig>& type) {
    type.Field("m_InitState", &BossClearCheckTrig::m_InitState);
    type.Field("m_BossCamAniName", &BossClearCheckTrig::m_BossCamAniName);
    type.Field("m_EndsStage", &BossClearCheckTrig::m_EndsStage);
}

void BossClearCheckTrig::Init() {
    using Self = BossClearCheckTrig;
    BaseTrigger::Init();
    RegistState(eState::BossSpawn, &Self::BossSpawn_Enter, &Self::BossSpawn_Update);
    RegistState(eState::Check, nullptr, &Self::Check_Update);
    RegistState(eState::TimeSlow, &Self::TimeSlow_Enter, &Self::TimeSlow_Update);
    RegistState(eState::StageClear, &Self::StageClear_Enter, &Self::StageClear_Update);
    ChangeState(m_InitState);
}

void BossClearCheckTrig::OnAction() {
    m_CurBossMonIdx = 0;
    m_BossMons.clear();
    std::ranges::copy_if(ObjectManager::m_Monsters, std::back_inserter(m_BossMons), IsBoss);
    // The fall is judged as it happens, so that a blow later in the same frame already finds the stage won.
    for (BaseMonster* boss : m_BossMons) {
        boss->Killed.Unsubscribe(this);
        boss->Killed.Subscribe(this, [this] {
            if (IsInState(eState::Check))
                Check_Update();
        });
    }
    HoldTheFight(true);
    ChangeState(eState::BossSpawn);
}

void BossClearCheckTrig::BossSpawn_Enter() {
    // The hero may have struck one down during another's entrance.
    while (m_CurBossMonIdx < m_BossMons.size() && m_BossMons[m_CurBossMonIdx]->IsKilled())
        ++m_CurBossMonIdx;
    if (m_CurBossMonIdx == m_BossMons.size())
        return StartFight();

    BaseMonster& boss = *m_BossMons[m_CurBossMonIdx++];
    boss.ChangeState(BaseMonster::eState::Advent);
    UIHelper::AddMonStatusUI(boss);
    PlayerHelper::SetCameraChaseTarget(boss.GetNode(), false);
    if (GameCamera* camera = GameCamera::Main()) {
        camera->SetFocusIn(boss.GetNode(), boss.GetDirection(), EntranceCameraHeight);
        camera->StopAllAni();
        camera->PlayCamAni(m_BossCamAniName);
    }
    FxManager::PlayHeroSkillEff();
}

void BossClearCheckTrig::BossSpawn_Update(float delta) {
    if (TickStateTimer(delta, EntranceTime))
        ChangeState(eState::BossSpawn);
}

void BossClearCheckTrig::StartFight() {
    if (ObjectManager::m_MyHero)
        PlayerHelper::SetCameraChaseTarget(*ObjectManager::m_MyHero, true);
    if (GameCamera* camera = GameCamera::Main()) {
        camera->SetFocusOut();
        camera->StopAllAni();
        camera->StopCamAni();
    }
    HoldTheFight(false);
    UIHelper::SetActiveControlPad(true);
    BattleManager::MonsterUpTimeStart();
    ChangeState(eState::Check);
}

void BossClearCheckTrig::Check_Update() {
    const auto living = std::ranges::find_if(ObjectManager::m_Monsters, IsLivingBoss);
    if (living != ObjectManager::m_Monsters.end()) {
        // When one of two falls, the bar goes over to the other.
        BossHealthBar* bar = UIManager::m_BossHealthBar;
        if (bar && !bar->ShowsLivingBoss() && (*living)->GetStatusBase(BaseStatT::HP) > 0)
            UIHelper::AddMonStatusUI(**living);
        return;
    }
    if (!m_EndsStage)
        return ChangeState(eState::Sleep);
    if (IsMyHeroDown())
        return;
    FxManager::PlayHeroSkillEff();
    SoundManager::StopBGM();
    ChangeState(eState::TimeSlow);
}

void BossClearCheckTrig::TimeSlow_Enter() {
    Engine::Time::SetScale(SlowMotionScale);
    // From here the clear stands: the heroes are beyond harm, and the guards stand down.
    PlayerHelper::SetStageClear(true);
    if (PlayerHelper::IsSuperPeer())
        PlayerHelper::SetAwakeMonsters(false);
}

void BossClearCheckTrig::TimeSlow_Update(float delta) {
    if (!TickStateTimer(delta, SlowMotionTime))
        return;
    Engine::Time::SetScale(1);
    ChangeState(eState::StageClear);
}

void BossClearCheckTrig::StageClear_Enter() {
    if (PlayerHelper::IsNewRaidOpen())
        SoundManager::PlaySnd(Sound::LevelUp);
    m_BossMons.clear();
    GuideMonPositionUI::SetHideGuidePos(true);
    UIHelper::SetActiveControlPad(false);
    Celebrate();
    Run(ShowWinner());
}

void BossClearCheckTrig::StageClear_Update(float delta) { EndStageAfter(ResultDelay, delta); }

Engine::Routine BossClearCheckTrig::ShowWinner() {
    co_await Engine::Seconds(WinCameraDelay);
    if (GameCamera* camera = GameCamera::Main())
        camera->PlayCamAni("Ani_CAM_Win_001");
    co_await Engine::Seconds(WinPoseDelay);
    if (BaseHero* winner = ObjectManager::m_MyHeroScript)
        winner->ChangeState(BaseHero::eState::Win);
}

} // namespace Quoril
