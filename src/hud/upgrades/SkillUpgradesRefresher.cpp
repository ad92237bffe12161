/*
 * Subscribes RefreshAll to the Upgraded event of each listed view and to the tracker's
 * PossiblyAddedTry. A try spent in one view can thus change the add buttons of the others, not
 * only its own.
 */
#include "hud/upgrades/SkillUpgradesRefresher.h"

#include "engine/scene/Type.h"
#include "hud/upgrades/SkillUpgradeView.h"
#include "lobby/skills/UpgradesGameTracker.h"

namespace Quoril {

void SkillUpgradesRefresher::Describe(Engine::Type<SkillUpgradesRefresher>& type) {
    type.Field("_views", &SkillUpgradesRefresher::_views);
    type.Field("_upgradesTracker", &SkillUpgradesRefresher::_upgradesTracker);
}

void SkillUpgradesRefresher::OnCreate() {
    for (SkillUpgradeView* view : _views)
        view->Upgraded.Subscribe(this, &SkillUpgradesRefresher::RefreshAll);
    _upgradesTracker->PossiblyAddedTry.Subscribe(this, &SkillUpgradesRefresher::RefreshAll);
}

void SkillUpgradesRefresher::RefreshAll() {
    for (SkillUpgradeView* view : _views)
        view->Refresh();
}

} // namespace Quoril
