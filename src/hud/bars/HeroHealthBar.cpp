/*
 * Redraws the bar at each level gained, unless no character is bound for Refresh to read.
 */
#include "hud/bars/HeroHealthBar.h"

#include "scenes/BattleManager.h"

namespace Quoril {

void HeroHealthBar::OnCreate() {
    BattleManager::LeveledUp.Subscribe(this, [this] {
        if (Character)
            Refresh();
    });
}

} // namespace Quoril
