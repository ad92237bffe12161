#include "lobby/items/Inventory.h"

#include "core/profile/ServerData.h"
#include "lobby/items/PossibleItems.h"

#include <algorithm>
#include <limits>

namespace Quoril {

int Inventory::GetCount(const BaseItemData* data) const {
    const auto slot = std::ranges::find(_slotStates, data, &SlotState::Data);
    return slot == _slotStates.end() ? 0 : slot->Count;
}

void Inventory::AddItem(const BaseItemData* item, unsigned count) {
    auto slot = std::ranges::find(_slotStates, item, &SlotState::Data);
    if (slot == _slotStates.end())
        slot = _slotStates.insert(slot, {item, 0});
    const unsigned room = std::numeric_limits<int>::max() - slot->Count;
    slot->Count += static_cast<int>(std::min(count, room));
    Changed.Raise();
}

void Inventory::RemoveItem(const BaseItemData* item, unsigned count) {
    if (const auto slot = std::ranges::find(_slotStates, item, &SlotState::Data); slot != _slotStates.end()) {
        if (std::cmp_less(count, slot->Count))
            slot->Count -= static_cast<int>(count);
        else
            _slotStates.erase(slot);
    }
    Changed.Raise();
}

void Inventory::Save() const {
    auto& saved = ServerData::SavesData().SavedInventorySlots.emplace();
    for (const SlotState& slot : _slotStates)
        saved.push_back({PossibleItems::IndexOf(slot.Data), slot.Count});
    ServerData::Save();
}

void Inventory::Load() {
    const auto& saved = ServerData::SavesData().SavedInventorySlots;
    if (!saved || saved->empty())
        return;
    _slotStates.clear();
    for (const auto& [index, count] : *saved) {
        if (const BaseItemData* item = PossibleItems::Get(index); item && count >= 0)
            _slotStates.push_back({item, count});
        else
            Log::Warning("The saved inventory holds {} of item {}; that slot is skipped", count, index);
    }
}

} // namespace Quoril
