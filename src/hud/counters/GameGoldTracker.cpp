/*
 * Writes the battle's gold, rounded and grouped, and raises Gained when it exceeds the amount
 * shown before.
 */
#include "hud/counters/GameGoldTracker.h"

#include "core/util/Numbers.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/BattleManager.h"

namespace Quoril {

void GameGoldTracker::Describe(Engine::Type<GameGoldTracker>& type) {
    type.Field("_goldText", &GameGoldTracker::_goldText);
    type.Event("Gained", &GameGoldTracker::Gained);
}

void GameGoldTracker::Refresh() {
    const long long gold = std::llround(BattleManager::GetGoldInBattleApplyAddPercent());
    _goldText->SetText(Grouped(gold));
    // The new amount is stored even when it is lower: after 50, a drop to 30 is silent, and 40
    // then raises Gained.
    if (gold > std::exchange(m_Shown, gold))
        Gained.Raise();
}

} // namespace Quoril
