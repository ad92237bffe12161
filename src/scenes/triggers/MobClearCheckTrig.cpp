/*
 * Polls the monster list and acts once it is empty. The usual way leads through ProcAction, which
 * tells the hero's AI, waits, fires the list and may open the next zone. The last zone of the
 * tower goes to StageClear instead, which celebrates and ends the stage without firing the list.
 */
#include "scenes/triggers/MobClearCheckTrig.h"

#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "combatants/heroes/HeroAICtrl.h"
#include "core/profile/PlayerDataManager.h"
#include "engine/scene/Type.h"
#include "hud/UIHelper.h"
#include "hud/labels/GuideMonPositionUI.h"
#include "scenes/BattleManager.h"

namespace Quoril {
namespace {

constexpr float TowerResultDelay = 3;

// Zones count from 0: of three zones, index 2 is the last, as 2 >= 3 - 1.
bool IsLastZone() { return PlayerHelper::GetCurZoneIdx() >= PlayerHelper::GetZoneCount() - 1; }

} // namespace

void MobClearCheckTrig::Describe(Engine::Type<MobClearCheckTrig>& type) {
    type.Field("m_InitState", &MobClearCheckTrig::m_InitState);
    type.Field("m_ActionType", &MobClearCheckTrig::m_ActionType);
    type.Field("m_ActionDelay", &MobClearCheckTrig::m_ActionDelay);
    type.Field("m_ActionTriggers", &MobClearCheckTrig::m_ActionTriggers);
    type.Field("m_bReuse", &MobClearCheckTrig::m_bReuse);
}

void MobClearCheckTrig::Init() {
    BaseTrigger::Init();
    RegistState(eState::Check, nullptr, &MobClearCheckTrig::Check_Update);
    RegistState(eState::ProcAction, &MobClearCheckTrig::ProcAction_Enter, &MobClearCheckTrig::ProcAction_Update);
    RegistState(eState::StageClear, &MobClearCheckTrig::StageClear_Enter, &MobClearCheckTrig::StageClear_Update);
    ChangeState(m_InitState);
}

void MobClearCheckTrig::Check_Update() {
    // An empty list passes at once, so the wave must be spawned before the watch starts. Object
    // monsters in m_ObjMonsters do not hold it up.
    if (!ObjectManager::m_Monsters.empty())
        return;
    const bool inTower = PlayerDataManager::m_GameModeT == GameModeType::Infinity_Tower;
    ChangeState(inTower && ClearsZone() && IsLastZone() ? eState::StageClear : eState::ProcAction);
}

void MobClearCheckTrig::ProcAction_Enter() {
    // The AI hears of the clear before the delay; OnMonClearActionTriggerd follows after the list
    // has fired.
    if (HeroAICtrl* ai = PlayerHelper::GetMyHeroAiCtrl())
        ClearsZone() ? ai->OnZoneClear(PlayerHelper::GetCurZoneIdx()) : ai->OnMonClear(this);
    if (!ClearsZone())
        return;
    GuideMonPositionUI::SetHideGuidePos(true);
    UIHelper::ZoneClearNotice(true);
    BattleManager::m_TAMode_Stop = true;
    KillFollowers(ObjectManager::m_ObjMonsters);
}

void MobClearCheckTrig::ProcAction_Update(float delta) {
    if (!TickStateTimer(delta, m_ActionDelay))
        return;
    // The stage may have been cleared during the delay. The list is then skipped, but the steps
    // below still run.
    if (!PlayerHelper::IsStageClear())
        FireActions(m_ActionTriggers);
    if (HeroAICtrl* ai = PlayerHelper::GetMyHeroAiCtrl(); ai && !ClearsZone())
        ai->OnMonClearActionTriggerd(this);
    if (ClearsZone() && !IsLastZone())
        PlayerHelper::EnableZone(PlayerHelper::GetCurZoneIdx() + 1);
    // A first state of Check resumes the watch on the next update, while Sleep waits for another
    // OnAction.
    if (m_bReuse)
        ChangeState(m_InitState);
    else
        GetNode().SetActive(false);
}

void MobClearCheckTrig::StageClear_Enter() {
    // Set before the celebration; MonSpawnTrig asks IsStageClear and spawns no wave from then on.
    PlayerHelper::SetStageClear(true);
    Celebrate();
}

void MobClearCheckTrig::StageClear_Update(float delta) { EndStageAfter(TowerResultDelay, delta); }

} // namespace Quoril
