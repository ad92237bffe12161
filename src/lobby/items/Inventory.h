/// How many of each item the player holds. Changes stay in memory until somebody saves.
#pragma once

#include "core/Singleton.h"
#include "engine/base/Event.h"

namespace Quoril {

class BaseItemData;

class Inventory : public Singleton<Inventory> {
public:
    /// The slots are in the order in which their items were first added.
    int SlotCount() const { return static_cast<int>(_slotStates.size()); }
    const BaseItemData* GetItem(int index) const { return _slotStates.at(index).Data; }
    /// 0 for an item without a slot.
    int GetCount(const BaseItemData* data) const;

    /// A count stops at the largest int.
    void AddItem(const BaseItemData* item, unsigned count);
    /// The slot goes with its last unit.
    void RemoveItem(const BaseItemData* item, unsigned count);

    void Save() const;
    /// Skips, with a warning, a saved slot that makes no sense, and leaves it out of the record too.
    void Load();

    /// Raised after each AddItem and RemoveItem.
    Engine::Event<> Changed;

private:
    struct SlotState {
        const BaseItemData* Data;
        int Count;
    };

    void OnCreate() override { Load(); }

    std::vector<SlotState> _slotStates;
};

} // namespace Quoril
