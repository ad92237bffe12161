/*
 * While enabled, passes the hero's battle level to SkillUpgrader at each level-up, and raises
 * PossiblyAddedTry afterwards, so listeners find any new try already counted.
 */
#include "lobby/skills/UpgradesGameTracker.h"

#include "lobby/skills/SkillUpgrader.h"
#include "scenes/BattleManager.h"

namespace Quoril {

void UpgradesGameTracker::OnEnable() { BattleManager::LeveledUp.Subscribe(this, &UpgradesGameTracker::OnLeveledUp); }

void UpgradesGameTracker::OnDisable() { BattleManager::LeveledUp.Unsubscribe(this); }

void UpgradesGameTracker::OnLeveledUp() {
    SkillUpgrader::TryAddUpgradeTry(BattleManager::GetHeroLvInBattle());
    PossiblyAddedTry.Raise();
}

} // namespace Quoril
