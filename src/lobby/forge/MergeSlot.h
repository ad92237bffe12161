/// A place on the anvil for items of one kind. A tap takes them out again.
#pragma once

#include "lobby/forge/ItemCell.h"
#include "lobby/items/BaseItemData.h"

namespace Quoril {

class IMergeSlot : public ItemCell {
public:
    /// Raised before and after the slot gives its items back.
    Engine::Event<IMergeSlot&> Reseting;
    Engine::Event<IMergeSlot&> Reseted;

    void Reset() {
        Reseting.Raise(*this);
        Clear();
        Reseted.Raise(*this);
    }

    void OnLoaded() override { Clear(); }

    void OnPointerClick(const Engine::PointerEvent&) override {
        if (Data())
            Reset();
    }
};

template <class T>
class MergeSlot : public IMergeSlot {
public:
    void Init(const T& data, int count) { Show(data, count); }
    const T* GetConcreteData() const { return static_cast<const T*>(Data()); }
};

using CrystalMergeSlot = MergeSlot<CrystalItemData>;
using ReceiptMergeSlot = MergeSlot<ReceiptItemData>;

} // namespace Quoril
