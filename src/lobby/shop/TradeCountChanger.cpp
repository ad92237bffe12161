/*
 * Runs one trade from opening to payment. Display fixes the item, its unit price and the
 * direction. The slider and the two step methods then change _currentAmount through Choose, which
 * redraws the slider, the number and the cost together. ConfirmTrade tests the amount against the
 * gold or the stock once more, and Trade moves goods and gold and closes the window.
 */
#include "lobby/shop/TradeCountChanger.h"

#include "actors/sound/SoundManager.h"
#include "core/profile/PlayerDataManager.h"
#include "core/text/TranslatedTextView.h"
#include "core/util/Numbers.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "lobby/items/BaseItemData.h"
#include "lobby/items/Inventory.h"
#include "lobby/shop/Shop.h"

namespace Quoril {

void TradeCountChanger::Describe(Engine::Type<TradeCountChanger>& type) {
    type.Field("_slider", &TradeCountChanger::_slider);
    type.Field("_minimalAmount", &TradeCountChanger::_minimalAmount);
    type.Field("_maximalAmount", &TradeCountChanger::_maximalAmount);
    type.Field("_shop", &TradeCountChanger::_shop);
    type.Field("_itemName", &TradeCountChanger::_itemName);
    type.Field("_itemIcon", &TradeCountChanger::_itemIcon);
    type.Field("_minimalAmountText", &TradeCountChanger::_minimalAmountText);
    type.Field("_maximalAmountText", &TradeCountChanger::_maximalAmountText);
    type.Field("_currentValueText", &TradeCountChanger::_currentValueText);
    type.Field("_costText", &TradeCountChanger::_costText);
    type.Field("_normalCostColor", &TradeCountChanger::_normalCostColor);
    type.Field("_errorCostColor", &TradeCountChanger::_errorCostColor);
    type.Field("_buyingView", &TradeCountChanger::_buyingView);
    type.Field("_sellingView", &TradeCountChanger::_sellingView);
    type.Field("_confirmSoundIndex", &TradeCountChanger::_confirmSoundIndex);
    type.Event("Confirmed", &TradeCountChanger::Confirmed);
    type.Method("TryAdd", &TradeCountChanger::TryAdd);
    type.Method("TryRemove", &TradeCountChanger::TryRemove);
    type.Method("ConfirmTrade", &TradeCountChanger::ConfirmTrade);
}

void TradeCountChanger::Display(const BaseItemData& data, bool isBuying) {
    const std::optional<int> price = _shop->GetCost(data);
    if (!price)
        return Log::Warning("The trader has no price for \"{}\"", data.Title);
    m_Price = *price;
    _currentItem = &data;
    _buyingTrade = isBuying;
    _itemName->Show(data.Title);
    _itemIcon->SetSprite(data.Icon);
    _buyingView->SetActive(isBuying);
    _sellingView->SetActive(!isBuying);
    // Choose works out the cost and its colour from m_Price and _buyingTrade, so both are set
    // before it. The minimum is not tested with CanTrade: a buyer who cannot afford it still gets
    // the window, with the cost in the error colour.
    Choose(_minimalAmount);
    GetNode().SetActive(true);
}

void TradeCountChanger::OnEnable() {
    _slider->SetRange(static_cast<float>(_minimalAmount), static_cast<float>(_maximalAmount));
    _slider->SetWholeNumbers(true);
    _minimalAmountText->SetNumber(_minimalAmount);
    _maximalAmountText->SetNumber(_maximalAmount);
    Choose(_currentAmount);
    // Subscribed last, so that setting the range and the value above does not come back through
    // TrySet.
    _slider->Changed.Subscribe(this, &TradeCountChanger::TrySet);
}

void TradeCountChanger::OnDisable() { _slider->Changed.Unsubscribe(this); }

bool TradeCountChanger::CanTrade(int amount) const {
    if (!_currentItem)
        return false;
    // The cost is a long long because the product can outgrow an int: 100 units at 50,000,000 make
    // 5,000,000,000.
    return _buyingTrade ? PlayerDataManager::m_Gold >= CostOf(amount)
                        : Inventory::Instance().GetCount(_currentItem) >= amount;
}

void TradeCountChanger::Choose(int amount) {
    _currentAmount = amount;
    RefreshValueView(amount, CostOf(amount));
}

void TradeCountChanger::RefreshValueView(int value, long long cost) {
    _slider->SetValue(static_cast<float>(value));
    _currentValueText->SetNumber(value);
    _costText->SetText(Grouped(cost));
    _costText->SetColor(_buyingTrade && PlayerDataManager::m_Gold < cost ? _errorCostColor : _normalCostColor);
}

// Choose is called even for a refused amount, because the slider may already have moved and must
// be put back. With 100 gold and a price of 30, a drag from 2 to 5 would cost 150, so the slider
// returns to 2.
void TradeCountChanger::TrySet(float value) {
    const int amount = static_cast<int>(value);
    Choose(IsInRange(amount) && CanTrade(amount) ? amount : _currentAmount);
}

void TradeCountChanger::TryAdd() { TrySet(static_cast<float>(_currentAmount + 1)); }

// CanTrade is not asked, since a smaller amount needs no more gold or items. The count can thus be
// lowered even while the player cannot afford the current one.
void TradeCountChanger::TryRemove() {
    if (IsInRange(_currentAmount - 1))
        Choose(_currentAmount - 1);
}

void TradeCountChanger::ConfirmTrade() {
    // Tested again because the opening minimum was never tested, and gold or stock may have
    // changed since the choice.
    if (CanTrade(_currentAmount))
        Trade();
    Confirmed.Raise();
}

// Needs a current item and an amount within the player's means; ConfirmTrade ensures both through
// CanTrade.
void TradeCountChanger::Trade() {
    Inventory& inventory = Inventory::Instance();
    if (_buyingTrade)
        inventory.AddItem(_currentItem, _currentAmount);
    else
        inventory.RemoveItem(_currentItem, _currentAmount);
    // Buying 3 at 40 adds -120, and selling them adds 120.
    PlayerDataManager::AddGold(_buyingTrade ? -CostOf(_currentAmount) : CostOf(_currentAmount));
    inventory.Save();
    GetNode().SetActive(false);
    SoundManager::PlaySnd(_confirmSoundIndex);
}

} // namespace Quoril
