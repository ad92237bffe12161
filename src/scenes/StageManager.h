/// Builds a stage from its zone templates and enables the zones one at a time.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

#include <map>
#include <span>
#include <vector>

namespace Quoril {

class BaseMonster;
class BaseZone;
class GameScene;
class WaypointTrig;

class StageManager {
public:
    /// `screenBg` is the cover that fades away whenever a zone starts; it may be null.
    static void Init(GameScene& gameScene, Node* screenBg);
    static void Clean() { m_Zones.clear(); }

    /// Makes every zone, switched off, and the pools of their monsters. False, with the reason logged, if it cannot.
    static bool LoadStage(StageDifT stageDifT, int chapter, int stage);
    /// False, with nothing changed, when there is no such zone.
    static bool EnableZone(int index);
    /// Makes the zone's hero-enter triggers look again at who stands in them.
    static void RefreshTrigs();

    static int GetZoneCount() { return static_cast<int>(m_Zones.size()); }
    static int GetCurZoneIdx() { return m_CurZoneIdx; }
    static int GetDoorSndId() { return m_DoorSndId; }
    /// How many monsters of the grade the stage's trigger chains spawn.
    static int GetMonNum(MonGrade grade);

    /// The way point farthest along the route that no wall hides from `src`.
    static WaypointTrig* SearchNextWaypoint(Vec3 src);
    /// The nearest way point that the player has not passed.
    static WaypointTrig* SearchGuideWayPoint(Vec3 src);
    /// The first with a higher index, or else `src` itself.
    static WaypointTrig* GetNextWayPoint(WaypointTrig* src);

    /// Raised for every monster that is spawned or summoned.
    static inline Engine::Event<BaseMonster&> MonsterSpawned;
    /// -1 before the first zone is enabled.
    static inline int m_CurZoneIdx = -1;

private:
    static bool LoadZone(std::string_view name);
    static void LoadMonsters();
    static void ResearchMonSpawnInfo();
    static BaseZone* CurZone();
    static std::span<const Ref<WaypointTrig>> Waypoints();

    static inline Ref<GameScene> m_GameScene;
    static inline Ref<Node> m_ScreenBG;
    static inline int m_SndId = -1;
    static inline int m_DoorSndId = -1;
    static inline std::map<MonGrade, int> m_MonSpawnInfo;
    static inline std::vector<Ref<BaseZone>> m_Zones;
};

} // namespace Quoril
