/*
 * Keeps at most one chosen item and makes the widgets follow it. SetItem and Reset both go through
 * Show, the one place that changes the choice, so the icon, the hint and the sell button agree.
 * Sell only opens the trade window; no goods or gold move here.
 */
#include "lobby/shop/SellingView.h"

#include "engine/scene/Type.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "lobby/items/BaseItemData.h"
#include "lobby/shop/TradeCountChanger.h"

namespace Quoril {

void SellingView::Describe(Engine::Type<SellingView>& type) {
    type.Field("_chooseItemHolder", &SellingView::_chooseItemHolder);
    type.Field("_itemIcon", &SellingView::_itemIcon);
    type.Field("_iconButton", &SellingView::_iconButton);
    type.Field("_sellButton", &SellingView::_sellButton);
    type.Field("_tradeCountChanger", &SellingView::_tradeCountChanger);
    type.Method("SetItem", &SellingView::SetItem);
    type.Method("Reset", &SellingView::Reset);
    type.Method("Sell", &SellingView::Sell);
}

void SellingView::OnEnable() {
    _iconButton->Clicked.Subscribe(this, &SellingView::Reset);
    // Each enabling starts with an empty counter, so a choice made before the view was hidden is
    // dropped.
    Reset();
}

void SellingView::OnDisable() { _iconButton->Clicked.Unsubscribe(this); }

void SellingView::Show(const BaseItemData* item) {
    _currentItem = item;
    _chooseItemHolder->SetActive(!item);
    _itemIcon->GetNode().SetActive(item);
    _sellButton->SetInteractable(item);
    if (item)
        _itemIcon->SetSprite(item->Icon);
}

void SellingView::Sell() {
    if (_currentItem)
        _tradeCountChanger->Display(*_currentItem, false);
}

} // namespace Quoril
