/*
 * Fills a page's cells from the shared Inventory and passes their taps on as the item tapped.
 * Refresh shows the real counts, while the local changes touch only the cells and last until the
 * next Refresh.
 */
#include "lobby/forge/InventoryView.h"

#include "engine/scene/Type.h"
#include "lobby/forge/Upgrader.h"
#include "lobby/items/Inventory.h"

namespace Quoril {

void InventoryItemView::Init(const BaseItemData& data) { Show(data, Inventory::Instance().GetCount(&data)); }

void InventoryItemView::OnPointerClick(const Engine::PointerEvent&) {
    if (Data() && Count() != 0)
        Clicked.Raise(*this);
}

void IInventoryView::Describe(Engine::Type<IInventoryView>& type) {
    type.Field("_items", &IInventoryView::_items);
    type.Event("Clicked", &IInventoryView::Clicked);
    type.Method("Refresh", &IInventoryView::Refresh);
}

void IInventoryView::OnEnable() {
    // Data can be dereferenced here because a cell without an item does not raise Clicked.
    for (const Ref<InventoryItemView>& cell : _items)
        cell->Clicked.Subscribe(this, [this](InventoryItemView& clicked) { Clicked.Raise(*clicked.Data()); });
}

void IInventoryView::OnDisable() {
    for (const Ref<InventoryItemView>& cell : _items)
        cell->Clicked.Unsubscribe(this);
}

// All cells are emptied first, so those left over stay blank. Matching items then fill the cells
// without gaps: on a crystal page, slots with a crystal, a receipt and a crystal fill cells 0 and
// 1. Items beyond the last cell are not shown.
void IInventoryView::Refresh() {
    for (const Ref<InventoryItemView>& cell : _items)
        cell->Clear();
    const Inventory& inventory = Inventory::Instance();
    auto cell = _items.begin();
    for (int slot = 0; slot < inventory.SlotCount() && cell != _items.end(); ++slot)
        if (const BaseItemData& item = *inventory.GetItem(slot); Lists(item))
            (*cell++)->Init(item);
}

// Null when no cell shows the item; a local change then does nothing.
InventoryItemView* IInventoryView::FindCell(const BaseItemData& item) const {
    const auto found = std::ranges::find_if(_items, [&item](const auto& cell) { return cell->Data() == &item; });
    return found == _items.end() ? nullptr : found->Get();
}

void IInventoryView::IncreaseLocally(const BaseItemData& item, int count) {
    if (InventoryItemView* cell = FindCell(item))
        cell->IncreaseCountLocally(count);
}

void IInventoryView::DecreaseLocally(const BaseItemData& item, int count) {
    if (InventoryItemView* cell = FindCell(item))
        cell->DecreaseCountLocally(count);
}

int CrystalInventoryView::GetWantedItemCount(const BaseItemData& item) const {
    const auto* crystal = dynamic_cast<const CrystalItemData*>(&item);
    return crystal ? Upgrader::CrystalsUsed(*crystal) : 0;
}

} // namespace Quoril
