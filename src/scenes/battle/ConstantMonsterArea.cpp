/*
 * Fills an area with monsters and replaces those that are killed. SpawnStartMonsters draws a
 * population, has the pool loaded for that many and calls SpawnMonster once for each. SpawnMonster
 * takes a monster from ObjectManager, sets it up at a place from PickPlace and subscribes to its
 * Killed event. That event leads back to SpawnMonster, at once or after the cooldown, so a kill
 * brings at most one replacement.
 */
#include "scenes/battle/ConstantMonsterArea.h"

#include "actors/characters/BaseMonster.h"
#include "actors/controllers/BaseCtrl.h"
#include "actors/pools/ObjectManager.h"
#include "engine/base/Failure.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Type.h"
#include "scenes/StageManager.h"

namespace Quoril {
namespace {

// Depth below y = 0 at which the search for ground ends: from a sky height of 100 the ray is 110
// long and stops at -10.
constexpr float DeepestGround = 10;

} // namespace

void ConstantMonsterArea::Describe(Engine::Type<ConstantMonsterArea>& type) {
    using Self = ConstantMonsterArea;
    type.Field("_monsterId", &Self::_monsterId);
    type.Field("_monsterGrade", &Self::_monsterGrade);
    type.Field("_monsterLevel", &Self::_monsterLevel);
    type.Field("_HPRate", &Self::_HPRate);
    type.Field("_attackRate", &Self::_attackRate);
    type.Field("_defenseRate", &Self::_defenseRate);
    type.Field("_minimalStartCount", &Self::_minimalStartCount);
    type.Field("_maximalStartCount", &Self::_maximalStartCount);
    type.Field("_respawnEnabled", &Self::_respawnEnabled);
    type.Field("_respawnCooldown", &Self::_respawnCooldown);
    type.Field("_spawnLootIds", &Self::_spawnLootIds);
    type.Field("_goldReward", &Self::_goldReward);
    type.Field("_expReward", &Self::_expReward);
    type.Field("_ySkyCoord", &Self::_ySkyCoord);
    type.Field("_groundMask", &Self::_groundMask);
    type.Field("_yGroundOffset", &Self::_yGroundOffset);
    type.Event("MonsterSpawned", &Self::MonsterSpawned);
    type.Method("SpawnStartMonsters", &Self::SpawnStartMonsters);
    type.Method("SpawnMonster", &Self::SpawnMonster);
}

void ConstantMonsterArea::OnLoaded() {
    // PickPlace uses the collider without a check, so an area that lacks one is refused here, as
    // it loads.
    if (!GetNode().Get<Engine::SphereCollider>())
        throw Engine::Failure("a monster area needs a SphereCollider");
}

void ConstantMonsterArea::SpawnStartMonsters() {
    const int population = Engine::Random::Range(_minimalStartCount, _maximalStartCount);
    ObjectManager::LoadMonSource(_monsterId, population);
    for (int i = 0; i < population; ++i)
        SpawnMonster();
}

void ConstantMonsterArea::SpawnMonster() {
    BaseMonster* monster = ObjectManager::IssueMon(_monsterId, ObjectManager::NextMonName(), false);
    // Where no monster is issued nothing is subscribed, so no later kill makes up for this one.
    if (!monster)
        return;
    monster->SetRates(_HPRate, _attackRate, _defenseRate);
    monster->SetSpawnLootIds(_spawnLootIds);
    monster->SetKillRewards(_goldReward, _expReward);
    monster->Spawn(_monsterGrade, _monsterLevel, PickPlace(), GetNode().Forward());
    monster->Killed.Subscribe(this, &ConstantMonsterArea::OnMonsterKilled);
    if (BaseCtrl* ctrl = monster->GetCtrl())
        ctrl->SetAwake(true);
    MonsterSpawned.Raise(*monster);
    StageManager::MonsterSpawned.Raise(*monster);
}

void ConstantMonsterArea::OnMonsterKilled(BaseMonster& monster) {
    // SpawnMonster subscribes anew each time, so the subscription ends with the kill; a monster
    // object that is issued again then starts without an old one.
    monster.Killed.Unsubscribe(this);
    if (!_respawnEnabled)
        return;
    if (_respawnCooldown > 0)
        CallAfter(_respawnCooldown, [this] { SpawnMonster(); });
    else
        SpawnMonster();
}

// Turns the node's forward direction by a random whole number of degrees and goes a random
// distance along it, up to the collider's radius. As the distance is drawn evenly, places gather
// toward the centre: about half fall within half the radius, which is a quarter of the circle.
Vec3 ConstantMonsterArea::PickPlace() const {
    const Quat turn = Engine::AngleAxis(static_cast<float>(Engine::Random::Range(0, 360)), Engine::Axis::Up);
    const float distance = Engine::Random::Range(0.0f, GetNode().Get<Engine::SphereCollider>()->Radius());
    Vec3 place = GetNode().Position() + turn * GetNode().Forward() * distance;
    const Engine::Ray down{{place.x, _ySkyCoord, place.z}, -Engine::Axis::Up};
    // Where the ray meets no ground, the place keeps the height computed above, without the ground
    // offset.
    if (const auto ground = Engine::Physics::Raycast(down, _ySkyCoord + DeepestGround, _groundMask))
        place.y = ground->point.y + _yGroundOffset;
    return place;
}

} // namespace Quoril
