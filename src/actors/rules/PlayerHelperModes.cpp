// What PlayerHelper passes on to the battle scene and the stage, in the game modes that have them.
#include "actors/rules/PlayerHelper.h"

#include "core/profile/PlayerDataManager.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneManager.h"
#include "scenes/StageManager.h"
#include "scenes/battle/InfinityTowerScene.h"

namespace Quoril {
namespace {

using enum GameModeType;

bool IsMode(std::initializer_list<GameModeType> modes) {
    return std::ranges::count(modes, PlayerDataManager::m_GameModeT) > 0;
}

/// The modes in which a stage is played.
bool HasStage() { return IsMode({MIN, RAID, TUTORIAL}); }

/// Those of them that go through the stage zone by zone.
bool HasZones() { return IsMode({MIN, TUTORIAL}); }

/// The battle scene, if one is running and `wanted`.
GameScene* SceneIf(bool wanted) { return wanted ? PlayerHelper::GetGameScene() : nullptr; }

void ReportMode() { Log::Error("Invalid GameMode:{}", Engine::EnumName(PlayerDataManager::m_GameModeT)); }

} // namespace

// While the scene is null, the methods that go through SceneIf do nothing or yield false or null.
// Those that turn to StageManager or GameSceneManager look at the mode alone.
void PlayerHelper::Init(GameScene* gameScene) { m_GameScene = gameScene; }

bool PlayerHelper::IsPlayerAllReady() {
    const GameScene* scene = SceneIf(HasStage());
    return scene && scene->m_bPlayerAllReady;
}

bool PlayerHelper::IsStageClear() {
    const GameScene* scene = SceneIf(HasStage());
    return scene && scene->m_bStageClear;
}

// Narrower than IsStageClear: in RAID the flag can be read through this class but not set.
void PlayerHelper::SetStageClear(bool flag) {
    if (GameScene* scene = SceneIf(HasZones()))
        scene->SetStageClear(flag);
}

void PlayerHelper::StageClear() {
    if (HasStage())
        GameSceneManager::StageClear();
}

int PlayerHelper::GetCurZoneIdx() { return HasZones() ? StageManager::m_CurZoneIdx : 0; }

int PlayerHelper::GetZoneCount() { return HasZones() ? StageManager::GetZoneCount() : 0; }

// Open to RAID too, although GetCurZoneIdx and GetZoneCount yield 0 there. Without a stage, the &&
// stops before StageManager is touched.
bool PlayerHelper::EnableZone(int index) { return HasStage() && StageManager::EnableZone(index); }

// TUTORIAL has a stage but is left out here.
void PlayerHelper::RefreshTrigs() {
    if (IsMode({MIN, RAID}))
        StageManager::RefreshTrigs();
}

HeroAICtrl* PlayerHelper::GetMyHeroAiCtrl() {
    // The tower's scene is looked up anew on each call. If none is found, the code below yields
    // null, since HasStage is false in that mode.
    if (const auto* tower = IsMode({Infinity_Tower}) ? Node::FindFirst<InfinityTowerScene>() : nullptr)
        return tower->GetMyHeroAiCtrl();
    const GameScene* scene = SceneIf(HasStage());
    return scene ? scene->m_MyHeroAiCtrl.Get() : nullptr;
}

BaseHero* PlayerHelper::SpawnFriendHero() {
    GameScene* scene = SceneIf(HasStage());
    return scene ? scene->SpawnFriendHero() : nullptr;
}

void PlayerHelper::OnRebirthHero(std::string_view heroName) {
    if (GameScene* scene = SceneIf(HasStage()))
        scene->OnRebirthHero(heroName);
}

void PlayerHelper::OnDeadHero(BaseHero& hero) {
    // Open world counts here as well, but not for a rebirth or the death of a spawned hero.
    if (GameScene* scene = SceneIf(HasStage() || IsMode({OPEN_WORLD})))
        scene->OnDeadHero(hero);
}

void PlayerHelper::OnDeadSpawnedHero(BaseHero& hero) {
    if (GameScene* scene = SceneIf(HasStage()))
        scene->OnDeadSpawnedHero(hero);
}

void PlayerHelper::ForceGiveup() {
    // Wider than the other calls: the PvP and tower modes pass too, and just NONE and MAX are shut
    // out.
    if (GameScene* scene = SceneIf(!IsMode({NONE, MAX})))
        scene->ForceGiveup();
}

WaypointTrig* PlayerHelper::SearchGuideWayPoint(Vec3 src) {
    if (HasStage())
        return StageManager::SearchGuideWayPoint(src);
    // These two modes get null quietly; another mode without a stage, such as PVP_TEAM, also logs
    // an error.
    if (!IsMode({Infinity_Tower, OPEN_WORLD}))
        ReportMode();
    return nullptr;
}

WaypointTrig* PlayerHelper::SearchNextWayPoint(Vec3 src) {
    if (HasStage())
        return StageManager::SearchNextWaypoint(src);
    // Unlike in SearchGuideWayPoint, open world is not excused here and logs the error as well.
    if (!IsMode({Infinity_Tower}))
        ReportMode();
    return nullptr;
}

} // namespace Quoril
