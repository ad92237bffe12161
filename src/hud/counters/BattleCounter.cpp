#include "hud/counters/BattleCounter.h"

#include "actors/characters/BaseMonster.h"
#include "engine/scene/Type.h"
#include "scenes/BattleManager.h"
#include "scenes/StageManager.h"

namespace Quoril {

void BattleCounter::Describe(Engine::Type<BattleCounter>& type) { type.Method("Refresh", &BattleCounter::Refresh); }

void BattleCounter::OnCreate() {
    StageManager::MonsterSpawned.Subscribe(this, &BattleCounter::Watch);
    BattleManager::LeveledUp.Subscribe(this, &BattleCounter::MarkStale);
}

void BattleCounter::Watch(BaseMonster& monster) {
    // Monsters come from pools, so this one may have been watched in an earlier life.
    monster.Killed.Unsubscribe(this);
    monster.Killed.Subscribe(this, &BattleCounter::MarkStale);
}

void BattleCounter::OnLateUpdate(float) {
    if (std::exchange(m_Stale, false))
        Refresh();
}

} // namespace Quoril
