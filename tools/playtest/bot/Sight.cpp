/*
 * Walks the active scene trees once and sorts the nodes into what the bot can press and where it
 * can go. Notice files each node under the first kind that matches, and IsPrompt is asked last.
 * The Sight owns none of the nodes it points to, so it describes just the moment it was taken.
 */
#include "playtest/bot/Sight.h"

#include "engine/ui/widgets/Button.h"
#include "hud/UIManager.h"
#include "hud/buttons/AttackButton.h"
#include "hud/buttons/BaseSkillButton.h"
#include "hud/buttons/RushButton.h"
#include "hud/qte/QTEButton.h"
#include "hud/qte/QTEUI.h"
#include "hud/upgrades/AddSkillLevelButtonView.h"
#include "lobby/tips/TipPopup.h"
#include "scenes/battle/ChangeQuestDialogUI.h"
#include "scenes/props/TreasureBoxTrig.h"
#include "scenes/triggers/HeroEnterTrig.h"

namespace Playtest {

using namespace Quoril;

namespace {

// Two kinds count by themselves; a plain button counts only under a dialogue, a quick-time panel
// or a tip.
bool IsPrompt(const Node& node) {
    if (node.Get<QTEButton>() || node.Get<AddSkillLevelButtonView>())
        return true;
    return node.Get<Engine::Button>() &&
           (node.GetAbove<ChangeQuestDialogUI>() || node.GetAbove<QTEUI>() || node.GetAbove<TipPopup>());
}

void Notice(Node& node, Sight& sight) {
    if (const auto* area = node.Get<HeroEnterTrig>()) {
        // A node of a known kind that is not ready is dropped here, not tried as a later kind.
        if (area->GetCurState() == Index(HeroEnterTrig::eState::Check))
            sight.goals.push_back(node.Position());
    } else if (const auto* chest = node.Get<TreasureBoxTrig>()) {
        if (chest->IsShut())
            sight.treasure.push_back(node.Position());
    } else if (const auto* skill = node.Get<BaseSkillButton>()) {
        if (skill->IsPossibleTrigger())
            sight.skills.push_back(&node);
    } else if (node.Get<AttackButton>()) {
        sight.attack = &node;
    } else if (const auto* rush = node.Get<RushButton>()) {
        // With several rush buttons the last one visited decides, even if it is reloading and
        // clears the pointer.
        sight.rush = rush->IsReloading() ? nullptr : &node;
    } else if (IsPrompt(node)) {
        sight.prompts.push_back(&node);
    }
}

} // namespace

Sight Sight::Take() {
    Sight sight;
    for (Node* root : Node::Roots())
        if (root->IsActive())
            root->ForEachBelow([&sight](Node& node) { Notice(node, sight); });
    return sight;
}

} // namespace Playtest
