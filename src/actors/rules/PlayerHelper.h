/// What battle code asks about the running game: the things that depend on its mode, who is who, and where enemies are.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

#include <span>

namespace Quoril {

class BaseCharacter;
class BaseHero;
class BaseMonster;
class GameScene;
class HeroAICtrl;
class WaypointTrig;

class PlayerHelper {
public:
    static void Init(GameScene* gameScene);
    static GameScene* GetGameScene() { return m_GameScene; }

    // In a mode that has no such thing, each of these does nothing and yields false, 0 or null.

    static bool IsPlayerAllReady();
    static bool IsStageClear();
    static void SetStageClear(bool flag);
    /// Moves the battle on to its result.
    static void StageClear();
    static int GetCurZoneIdx();
    static int GetZoneCount();
    static bool EnableZone(int index);
    static void RefreshTrigs();
    static HeroAICtrl* GetMyHeroAiCtrl();
    static BaseHero* SpawnFriendHero();
    static void OnRebirthHero(std::string_view heroName);
    static void OnDeadHero(BaseHero& hero);
    static void OnDeadSpawnedHero(BaseHero& hero);
    static void ForceGiveup();
    static WaypointTrig* SearchGuideWayPoint(Vec3 src);
    static WaypointTrig* SearchNextWayPoint(Vec3 src);

    // Who is who

    static bool IsPvPMode();
    static bool IsMultiPlay();
    /// This device runs the monsters.
    static bool IsSuperPeer();
    static bool IsMyHero(std::string_view name);
    static bool IsMyHero(const Node& heroObj);
    static int GetAliveHeroCount();
    static Vec3 GetRebirthPosition();
    static Vec3 GetHeroSpawnPosition() { return GetRebirthPosition(); }
    /// The running stage is the last of its chapter and has not been cleared before.
    static bool IsNewRaidOpen();

    // The scene

    static void SetAwakeMonsters(bool flag);
    /// Makes the camera follow `target`; without `bChase` it jumps there.
    static void SetCameraChaseTarget(Node& target, bool bChase);
    static void IgnoreCollisionToHeros(Node& destObj, bool bIgnore);

    // Targeting. An enemy is of another team and can be attacked; of two equally near, the one issued first counts.

    static float GetDistance(const Node& src, const Node& target);
    /// The distance to the nearest enemy monster, which goes into `mob`; -1 and null when none is in range.
    static float GetNearEnemyDistance(const BaseCharacter& attacker, float searchRange, BaseMonster*& mob);
    static float GetNearEnemyDistance(int attackerTeamId, const Node& srcObj, float searchRange, BaseMonster*& obj,
                                      std::span<const Ref<Node>> skipList = {});
    static BaseHero* GetNearEnemyHero(float searchRange, const BaseCharacter& mob);
    /// The point `range` beyond the enemy as seen from `src`, swung `angle` degrees around the enemy.
    static Vec3 GetEnemyNearPosition(const Node& src, const Node& enemy, float range, float angle);
    static bool IsWallInSight(Vec3 srcPos, Vec3 targetPos);
    /// A new monster's first wait, which keeps a wave from striking in step.
    static float GetMonInitCoolTime();

    // Hits

    /// Between players only: roots the enemy heroes within `range` for `attEffTime`.
    static void DoCriticalStiff(BaseCharacter& attacker, float range, float attEffTime);
    static int GetDamageNumEffId(ObjType objType, DmgAttT attType);
    static int GetDamageNumEffId(DmgAttT attT);
    static int GetAttackedEffId(DmgAttT attType, AttackedEffT attackedEffType);

private:
    static inline Ref<GameScene> m_GameScene;
};

} // namespace Quoril
