/*
 * Resets the tower's shared state and makes the monster pools for its current zone. Init sets the
 * zone index to -1, and LoadMonsters does nothing until it names an entry of m_Zones.
 */
#include "scenes/battle/IfTowerStageManager.h"

#include "actors/pools/ObjectManager.h"
#include "scenes/battle/InfinityTowerScene.h"
#include "scenes/triggers/MonSpawnTrig.h"

namespace Quoril {

void IfTowerStageManager::Init(InfinityTowerScene* scene, Node* screenBg) {
    m_InfinityTowerScene = scene;
    m_ScreenBG = screenBg;
    m_PrevMapID = m_CurMapID = m_CurZoneIdx = m_SndId = -1;
    m_ZoneInfo.clear();
    m_MonSpawnInfo.clear();
}

void IfTowerStageManager::LoadMonsters() {
    if (m_CurZoneIdx < 0 || m_CurZoneIdx >= std::ssize(m_Zones))
        return;
    std::map<int, int> largestWaves;
    for (const MonSpawnTrig* wave : m_Zones[m_CurZoneIdx]->GetAllBelow<MonSpawnTrig>())
        wave->NoteIn(largestWaves);
    // Old pools go only when the map changes, before new ones are made. Right after Init both ids
    // are -1, which counts as the same map.
    if (m_PrevMapID != m_CurMapID) {
        ObjectManager::CleanMon();
        Engine::Resources::ReleaseUnused();
    }
    for (const auto& [kind, count] : largestWaves)
        ObjectManager::LoadMonSource(kind, count);
}

} // namespace Quoril
