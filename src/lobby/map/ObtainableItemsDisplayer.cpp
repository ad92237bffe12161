/*
 * Fills the row for one stage. Display destroys the frames of the stage before, adds one frame for
 * each loot id that PossibleItems knows, and closes the row with the gold frame. AddFrame records
 * what it creates under _root, and ClearFrames depends on that record.
 */
#include "lobby/map/ObtainableItemsDisplayer.h"

#include "data/sets/StageSets.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "hud/ending/RewardFrame.h"
#include "lobby/items/PossibleItems.h"

namespace Quoril {

void ObtainableItemsDisplayer::Describe(Engine::Type<ObtainableItemsDisplayer>& type) {
    type.Field("_root", &ObtainableItemsDisplayer::_root);
    type.Field("_rewardFramePrefab", &ObtainableItemsDisplayer::_rewardFramePrefab);
    type.Field("_goldFramePrefab", &ObtainableItemsDisplayer::_goldFramePrefab);
}

void ObtainableItemsDisplayer::Display(const LevelsStruct& data) {
    ClearFrames();
    for (const int id : data.LootIds)
        if (const BaseItemData* item = PossibleItems::Get(id))
            AddFrame(*_rewardFramePrefab).Get<RewardFrame>()->SetData(*item);
    AddFrame(*_goldFramePrefab);
}

void ObtainableItemsDisplayer::ClearFrames() {
    // The list is emptied first, so it holds no frame that is being destroyed.
    for (const Ref<Node>& frame : std::exchange(_currentFrames, {}))
        frame->Destroy();
}

Node& ObtainableItemsDisplayer::AddFrame(const Engine::Template& look) {
    return *_currentFrames.emplace_back(look.Instantiate(_root.Get()));
}

} // namespace Quoril
