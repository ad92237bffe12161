/*
 * Moves tapped items from the two inventory pages into the crystal and receipt slots, and runs the
 * upgrade once both are filled. Until then just the displayed counts change: a fitted item is
 * taken off its page, and a slot that is reset gives it back.
 */
#include "lobby/forge/MergerView.h"

#include "engine/scene/Type.h"
#include "engine/ui/widgets/Button.h"
#include "lobby/forge/InventoryView.h"
#include "lobby/forge/UpgradeVisualizer.h"
#include "lobby/forge/Upgrader.h"

namespace Quoril {

void MergerView::Describe(Engine::Type<MergerView>& type) {
    type.Field("_crystalSlot", &MergerView::_crystalSlot);
    type.Field("_receiptSlot", &MergerView::_receiptSlot);
    type.Field("_crystalInventoryView", &MergerView::_crystalInventoryView);
    type.Field("_receiptInventoryView", &MergerView::_receiptInventoryView);
    type.Field("_upgradeVisualizer", &MergerView::_upgradeVisualizer);
    type.Field("_upgradeButton", &MergerView::_upgradeButton);
    type.Event("Upgraded", &MergerView::Upgraded);
    type.Method("TryFit", &MergerView::TryFit);
}

void MergerView::OnEnable() {
    Watch(*_crystalSlot, *_crystalInventoryView);
    Watch(*_receiptSlot, *_receiptInventoryView);
    _upgradeButton->Clicked.Subscribe(this, &MergerView::OnUpgradeClicked);
    RefreshButton();
}

void MergerView::Watch(IMergeSlot& slot, IInventoryView& page) {
    // Reseting comes while the slot still holds its item, so the units can return to the page. The
    // button waits for Reseted, when the slot is empty.
    slot.Reseting.Subscribe(this, [&page](IMergeSlot& emptied) {
        if (emptied.Data())
            page.IncreaseLocally(*emptied.Data(), emptied.Count());
    });
    slot.Reseted.Subscribe(this, &MergerView::RefreshButton);
}

void MergerView::OnDisable() {
    for (IMergeSlot* slot : std::initializer_list<IMergeSlot*>{_crystalSlot.Get(), _receiptSlot.Get()}) {
        slot->Reseting.Unsubscribe(this);
        slot->Reseted.Unsubscribe(this);
    }
    _upgradeButton->Clicked.Unsubscribe(this);
}

template <class T>
void MergerView::Fit(const BaseItemData& item, MergeSlot<T>& slot, const IMergeSlot& other, IInventoryView& page) {
    const T* fitting = dynamic_cast<const T*>(&item);
    // Both slots must hold the same grade: with a blue receipt in place, a green crystal is
    // refused and nothing changes.
    if (!fitting || (other.Data() && other.Data()->Grade != item.Grade))
        return;
    // The old units go back before new ones are taken. If a page shows 5 of a crystal and 3 are
    // used, fitting it twice gives 2, then 5 again, then 2.
    if (slot.Data())
        slot.Reset();
    slot.Init(*fitting, page.GetWantedItemCount(item));
    page.DecreaseLocally(item, slot.Count());
    RefreshButton();
}

// Offered to both slots; the cast in Fit turns it away from the slot of the other kind.
void MergerView::TryFit(const BaseItemData& itemData) {
    Fit(itemData, *_crystalSlot, *_receiptSlot, *_crystalInventoryView);
    Fit(itemData, *_receiptSlot, *_crystalSlot, *_receiptInventoryView);
}

void MergerView::OnUpgradeClicked() {
    const CrystalItemData* crystal = _crystalSlot->GetConcreteData();
    const ReceiptItemData* receipt = _receiptSlot->GetConcreteData();
    const bool success = crystal && receipt && Upgrader::TryUpgrade(*crystal, *receipt);
    // The damage goes along only on success; a failure passes -1.
    _upgradeVisualizer->Visualize(success, success ? receipt->DamageAddition : -1);
    Upgraded.Raise();
    // Clear raises no Reseting, unlike Reset, so the units are not added back to the pages.
    _crystalSlot->Clear();
    _receiptSlot->Clear();
    RefreshButton();
}

void MergerView::RefreshButton() { _upgradeButton->SetInteractable(_crystalSlot->Data() && _receiptSlot->Data()); }

} // namespace Quoril
