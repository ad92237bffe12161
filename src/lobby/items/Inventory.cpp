/*
 * Keeps a list of slots, one per item, and raises Changed when items are added or removed. Save
 * and Load translate between item pointers and their indices in PossibleItems, because an address
 * means nothing in a saved file. Adding and removing do not save, so the caller does that when its
 * changes are complete.
 */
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
    // Caps the sum at the largest int: with 5 places left, adding 10 adds 5 and drops the rest.
    const unsigned room = std::numeric_limits<int>::max() - slot->Count;
    slot->Count += static_cast<int>(std::min(count, room));
    Changed.Raise();
}

void Inventory::RemoveItem(const BaseItemData* item, unsigned count) {
    if (const auto slot = std::ranges::find(_slotStates, item, &SlotState::Data); slot != _slotStates.end()) {
        // Compares signed with unsigned by true value. Taking 3 of 5 leaves 2, while taking 5 or
        // more removes the slot, so no count drops below zero.
        if (std::cmp_less(count, slot->Count))
            slot->Count -= static_cast<int>(count);
        else
            _slotStates.erase(slot);
    }
    Changed.Raise();
}

void Inventory::Save() const {
    // Replaces the earlier saved list with an empty one, so removed items do not linger in it.
    auto& saved = ServerData::SavesData().SavedInventorySlots.emplace();
    for (const SlotState& slot : _slotStates)
        saved.push_back({PossibleItems::IndexOf(slot.Data), slot.Count});
    ServerData::Save();
}

void Inventory::Load() {
    auto& saved = ServerData::SavesData().SavedInventorySlots;
    // With nothing saved, the present slots stay as they are.
    if (!saved || saved->empty())
        return;
    _slotStates.clear();
    // The record keeps only what the inventory holds, and goes to the disk with the next save.
    std::vector<SlotStateSave> sound;
    for (const SlotStateSave& slot : *saved) {
        // A slot is kept if its index still leads to an item and its count is not negative; zero
        // passes.
        if (const BaseItemData* item = PossibleItems::Get(slot.ItemDataIndex); item && slot.Count >= 0) {
            _slotStates.push_back({item, slot.Count});
            sound.push_back(slot);
        } else {
            Log::Warning("The saved inventory holds {} of item {}; that slot is skipped", slot.Count,
                         slot.ItemDataIndex);
        }
    }
    *saved = std::move(sound);
}

} // namespace Quoril
