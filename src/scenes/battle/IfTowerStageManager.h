/// StageManager's twin for the tower mode, which has one map at a time and keeps its monsters' pools from floor to
/// floor of the same map. The game has no floors for it to load.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

#include <map>

namespace Quoril {

class InfinityTowerScene;

class IfTowerStageManager {
public:
    static void Init(InfinityTowerScene* scene, Node* screenBg);
    static void Clean() { m_Zones.clear(); }
    static bool LoadStage() { return false; }
    /// Makes the pools that the current zone needs.
    static void LoadMonsters();

    static int GetCurStageIdx() { return m_CurStageIdx; }
    static int GetStageCount() { return m_StageCount; }
    static int GetMonNum(MonGrade grade) { return m_MonSpawnInfo.contains(grade) ? m_MonSpawnInfo[grade] : 0; }

    // What building a floor sets

    static inline int m_CurStageIdx = 0;
    static inline int m_StageCount = 0;
    static inline int m_PrevMapID = -1;
    static inline int m_CurMapID = -1;
    static inline int m_CurZoneIdx = -1;
    static inline int m_SndId = -1;
    static inline std::vector<int> m_ZoneInfo;
    static inline std::vector<Ref<Node>> m_Zones;
    static inline std::map<MonGrade, int> m_MonSpawnInfo;

private:
    static inline Ref<InfinityTowerScene> m_InfinityTowerScene;
    static inline Ref<Node> m_ScreenBG;
};

} // namespace Quoril
