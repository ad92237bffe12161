/*
 * Rebuilds the list of rewards from the battle's totals on each Show: old cells go, one comes for
 * each loot entry, and gold is added last.
 */
#include "hud/ending/RewardsDisplayer.h"

#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "hud/ending/RewardFrame.h"
#include "scenes/BattleManager.h"

namespace Quoril {

void RewardsDisplayer::Describe(Engine::Type<RewardsDisplayer>& type) {
    type.Field("_lootFrameTemplate", &RewardsDisplayer::_lootFrameTemplate);
    type.Field("_goldFrameTemplate", &RewardsDisplayer::_goldFrameTemplate);
    type.Field("_framesRoot", &RewardsDisplayer::_framesRoot);
}

void RewardsDisplayer::Show() {
    // The exchange empties the list as the old cells are destroyed, so a second Show doesn't
    // double the rows.
    for (Node* frame : std::exchange(_frames, {}))
        frame->Destroy();
    for (const auto& [item, count] : BattleManager::GetSessionLootList())
        AddFrame(*_lootFrameTemplate).SetData(*item, count);
    // The cast drops any fraction of the gold.
    AddFrame(*_goldFrameTemplate).SetData(static_cast<int>(BattleManager::GetGoldInBattleApplyAddPercent()));
}

RewardFrame& RewardsDisplayer::AddFrame(const Engine::Template& source) {
    const Ref<RewardFrame> frame = _frames.emplace_back(source.Instantiate(_framesRoot))->Get<RewardFrame>();
    return *frame;
}

} // namespace Quoril
