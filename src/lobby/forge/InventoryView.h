/// A page of cells that shows the player's items of one kind. Its counts can be changed "locally", for the eye alone.
#pragma once

#include "lobby/forge/ItemCell.h"
#include "lobby/items/BaseItemData.h"

namespace Quoril {

class InventoryItemView : public ItemCell {
public:
    /// Not raised by an empty cell, nor by one that shows 0.
    Engine::Event<InventoryItemView&> Clicked;

    void Init(const BaseItemData& data);
    void IncreaseCountLocally(int count) { Show(*Data(), Count() + count); }
    void DecreaseCountLocally(int count) { Show(*Data(), Count() - count); }

    void OnPointerClick(const Engine::PointerEvent& event) override;
};

class IInventoryView : public Engine::Component {
public:
    static void Describe(Engine::Type<IInventoryView>& type);

    Engine::Event<const BaseItemData&> Clicked;

    /// How many units one tap puts into a slot.
    virtual int GetWantedItemCount(const BaseItemData& item) const = 0;

    /// Shows the inventory as it is.
    void Refresh();
    void IncreaseLocally(const BaseItemData& item, int count);
    void DecreaseLocally(const BaseItemData& item, int count);

    void OnEnable() override;
    void OnStart() override { Refresh(); }
    void OnDisable() override;

private:
    virtual bool Lists(const BaseItemData& item) const = 0;
    InventoryItemView* FindCell(const BaseItemData& item) const;

    std::vector<Ref<InventoryItemView>> _items;
};

template <class T>
class InventoryView : public IInventoryView {
    bool Lists(const BaseItemData& item) const override { return dynamic_cast<const T*>(&item) != nullptr; }
};

class CrystalInventoryView : public InventoryView<CrystalItemData> {
public:
    int GetWantedItemCount(const BaseItemData& item) const override;
};

class ReceiptInventoryView : public InventoryView<ReceiptItemData> {
public:
    int GetWantedItemCount(const BaseItemData&) const override { return 1; }
};

} // namespace Quoril
