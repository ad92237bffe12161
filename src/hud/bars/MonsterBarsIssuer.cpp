/*
 * While enabled, answers each MonsterSpawned event by taking a bar from the pool, letting it
 * follow the monster's HP position and binding it to the monster's stats. Monsters of the excluded
 * grade get none.
 */
#include "hud/bars/MonsterBarsIssuer.h"

#include "actors/characters/BaseMonster.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "scenes/StageManager.h"

namespace Quoril {

void MonsterBarsIssuer::Describe(Engine::Type<MonsterBarsIssuer>& type) {
    type.Field("_pool", &MonsterBarsIssuer::_pool);
    type.Field("_canvas", &MonsterBarsIssuer::_canvas);
    type.Field("_camera", &MonsterBarsIssuer::_camera);
    type.Field("_excludedGrade", &MonsterBarsIssuer::_excludedGrade);
}

void MonsterBarsIssuer::OnEnable() { StageManager::MonsterSpawned.Subscribe(this, &MonsterBarsIssuer::Issue); }

void MonsterBarsIssuer::OnDisable() { StageManager::MonsterSpawned.Unsubscribe(this); }

void MonsterBarsIssuer::Issue(BaseMonster& monster) {
    if (monster.GetGrade() == _excludedGrade)
        return;
    EnemyHealthBar& bar = _pool->Get();
    // The main camera is looked up at each spawn, so bars issued after a camera change use the new
    // one.
    bar.SetTrackingTarget(monster.GetHpPosition(), _canvas, _camera ? _camera.Get() : Engine::Camera::Main());
    bar.SetTarget(monster);
}

} // namespace Quoril
