/*
 * Loads a stage's zones and runs them one after another. Init comes first, then LoadStage, which
 * makes the zones, fills the monster pools and counts the monsters, and then EnableZone for each
 * zone in turn. The current index decides which zone CurZone returns, and the way point searches
 * and trigger refresh all work on that zone.
 */
#include "scenes/StageManager.h"

#include "actors/characters/BaseMonster.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "actors/sound/SoundManager.h"
#include "combatants/heroes/HeroAICtrl.h"
#include "core/defines/StageDefine.h"
#include "data/FileManager.h"
#include "engine/scene/Template.h"
#include "hud/TweenHelper.h"
#include "hud/labels/GuideMonPositionUI.h"
#include "scenes/BattleManager.h"
#include "scenes/GameScene.h"
#include "scenes/battle/BaseZone.h"
#include "scenes/triggers/HeroEnterTrig.h"
#include "scenes/triggers/MobClearCheckTrig.h"
#include "scenes/triggers/MonSpawnTrig.h"
#include "scenes/triggers/WaypointTrig.h"

namespace Quoril {
namespace {

constexpr float CoverFadeTime = 2;

/// Adds up the waves that the zone's triggers of one kind set off.
template <class Trigger>
void CountWaves(Node& zone, std::map<MonGrade, int>& counts) {
    // Targets that are null or no wave are skipped. Two waves of one grade with 5 and 3 monsters
    // add 8 to it; a wave that two triggers set off is counted for both.
    for (const Trigger* trigger : zone.GetAllBelow<Trigger>())
        for (const Node* target : trigger->GetActionTriggers())
            if (const MonSpawnTrig* wave = target ? target->Get<MonSpawnTrig>() : nullptr)
                counts[wave->GetMonGrade()] += wave->GetMonCount();
}

} // namespace

void StageManager::Init(GameScene& gameScene, Node* screenBg) {
    m_GameScene = &gameScene;
    m_ScreenBG = screenBg;
    // The counting adds to what is there, so it has to start from an empty map.
    m_MonSpawnInfo.clear();
    m_CurZoneIdx = -1;
}

bool StageManager::LoadStage(StageDifT stageDifT, int chapter, int stage) {
    const LevelsStruct* row = FileManager::FindStageData(stageDifT, chapter, stage);
    if (!row) {
        Log::Error("Not Found StageData - stageDifT:{},Chapter:{},Stage:{}", Engine::EnumName(stageDifT), chapter,
                   stage);
        return false;
    }
    BattleManager::m_StageMobLv = row->Level;
    m_SndId = row->SndID;
    m_DoorSndId = StageDefine::GetDoorSndId(chapter);

    m_Zones.clear();
    // Chapter 2, stage 3 with two zones asks for the names ending in 2_3_0 and 2_3_1, after the
    // prefix. The first zone that fails ends the load.
    for (int zone = 0; zone < row->ZoneCount; ++zone)
        if (!LoadZone(fmt::format("{}{}_{}_{}", StageDefine::m_ZoneNamePrefix, chapter, stage, zone)))
            return false;
    // Both steps search the zones for triggers, so they must wait until the last zone is made.
    LoadMonsters();
    ResearchMonSpawnInfo();
    return true;
}

bool StageManager::LoadZone(std::string_view name) {
    const auto source = Engine::Resources::Load<Engine::Template>(fmt::format("Zones/{}", name));
    BaseZone* zone = source ? source->InstantiateInactive().Get<BaseZone>() : nullptr;
    if (!zone) {
        Log::Error("StageManager:{} is missing or is no zone", name);
        return false;
    }
    zone->GetNode().SetName(name);
    m_Zones.emplace_back(zone);
    if (!zone->Init())
        return false;
    // Its first activation merges the scenery, which would be felt in the middle of a battle.
    zone->GetNode().SetActive(true);
    zone->GetNode().SetActive(false);
    return true;
}

void StageManager::LoadMonsters() {
    // Gathered over all zones before any pool is made, so each kind of monster is loaded just
    // once.
    std::map<int, int> largestWaves;
    for (BaseZone* zone : m_Zones) {
        for (MonSpawnTrig* wave : zone->GetNode().GetAllBelow<MonSpawnTrig>()) {
            wave->NoteIn(largestWaves);
            // Passes each wave's event on to the stage's own, so a listener subscribes in one
            // place and needs to know no wave.
            wave->MonsterSpawned.Subscribe([](BaseMonster& monster) { MonsterSpawned.Raise(monster); });
        }
    }
    for (const auto& [kind, count] : largestWaves)
        ObjectManager::LoadMonSource(kind, count);
}

void StageManager::ResearchMonSpawnInfo() {
    for (BaseZone* zone : m_Zones) {
        CountWaves<HeroEnterTrig>(zone->GetNode(), m_MonSpawnInfo);
        CountWaves<MobClearCheckTrig>(zone->GetNode(), m_MonSpawnInfo);
    }
}

bool StageManager::EnableZone(int index) {
    if (index < 0 || index >= GetZoneCount())
        return false;
    // CurZone still goes by the old index here, so the zone being left must be switched off before
    // the index changes. At the first zone the index is -1 and there is none to leave.
    if (BaseZone* left = CurZone())
        left->GetNode().SetActive(false);
    // Each zone asks for the stage's music, but only the last, index 2 of three, stops what is
    // playing first.
    if (index == GetZoneCount() - 1)
        SoundManager::StopBGM();
    SoundManager::PlayBGM(m_SndId);

    m_CurZoneIdx = index;
    CurZone()->GetNode().SetActive(true);
    CurZone()->Enable();

    if (m_ScreenBG) {
        m_ScreenBG->SetActive(true);
        // The cover goes from opaque to clear in two seconds, over a zone that is already set up.
        TweenHelper::PlayAlpha(m_ScreenBG, true, CoverFadeTime, 1, 0);
    }
    // The AI is told last, when the zone's triggers have started and the heroes stand in their
    // places.
    if (m_GameScene && m_GameScene->m_MyHeroAiCtrl)
        m_GameScene->m_MyHeroAiCtrl->OnZoneStart(index);
    GuideMonPositionUI::SetHideGuidePos(false);
    GuideMonPositionUI::SetHideMonGuidePos(false);
    BattleManager::m_TAMode_Stop = false;
    return true;
}

void StageManager::RefreshTrigs() {
    if (BaseZone* zone = CurZone())
        for (HeroEnterTrig* trigger : zone->GetNode().GetAllBelow<HeroEnterTrig>())
            trigger->OnRefresh();
}

int StageManager::GetMonNum(MonGrade grade) {
    // A lookup with find leaves the map as it is; a grade without waves gives 0.
    const auto found = m_MonSpawnInfo.find(grade);
    return found == m_MonSpawnInfo.end() ? 0 : found->second;
}

WaypointTrig* StageManager::SearchNextWaypoint(Vec3 src) {
    WaypointTrig* best = nullptr;
    // The index is compared first, so the wall test is spared for points that could not win. With
    // points 1, 2 and 3 and a wall before 3, the answer is 2; if walls hide them all, it is null.
    for (WaypointTrig* point : Waypoints())
        if ((!best || point->GetIndex() > best->GetIndex()) && !PlayerHelper::IsWallInSight(src, point->Position()))
            best = point;
    return best;
}

WaypointTrig* StageManager::SearchGuideWayPoint(Vec3 src) {
    const auto distance = [src](const WaypointTrig* point) { return Engine::Distance(src, point->Position()); };
    WaypointTrig* nearest = nullptr;
    // Of two points equally near, the earlier in the list wins. Null once all are passed.
    for (WaypointTrig* point : Waypoints())
        if (!point->Passed() && (!nearest || distance(point) < distance(nearest)))
            nearest = point;
    return nearest;
}

WaypointTrig* StageManager::GetNextWayPoint(WaypointTrig* src) {
    if (!src || Waypoints().empty())
        return nullptr;
    // Takes the first match in list order, so the list should run by rising index. Among 0, 1 and
    // 2, point 1 leads to 2, and point 2 gives itself.
    for (WaypointTrig* point : Waypoints())
        if (point->GetIndex() > src->GetIndex())
            return point;
    return src;
}

BaseZone* StageManager::CurZone() {
    // The range test covers both the -1 before the first zone and an index left over after Clean
    // has emptied the list.
    return m_CurZoneIdx >= 0 && m_CurZoneIdx < GetZoneCount() ? m_Zones[m_CurZoneIdx].Get() : nullptr;
}

std::span<const Ref<WaypointTrig>> StageManager::Waypoints() {
    const BaseZone* zone = CurZone();
    // Without a zone the span is empty, so the searches find nothing and need no check of their
    // own.
    return zone ? zone->GetWaypoints() : std::span<const Ref<WaypointTrig>>();
}

} // namespace Quoril
