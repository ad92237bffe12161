/*
 * Builds one card for each price-list entry that the derived list's Offers accepts, then hides and
 * shows those cards as needed. A click on a card hands its item to the shared trade window as a
 * purchase. Cards outlive their hiding, so a change in the price list appears only after
 * DisplayCards is called with refresh.
 */
#include "lobby/shop/ShopCardsList.h"

#include "core/text/TranslatedTextView.h"
#include "core/util/Numbers.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "lobby/shop/Shop.h"
#include "lobby/shop/TradeCountChanger.h"

namespace Quoril {

void ShopCard::Describe(Engine::Type<ShopCard>& type) {
    type.Field("_title", &ShopCard::_title);
    type.Field("_cost", &ShopCard::_cost);
    type.Field("_icon", &ShopCard::_icon);
    type.Method("OnBuyClicked", &ShopCard::OnBuyClicked);
}

// Until this has run, _data is null and a click does nothing. Only the address of the data is
// kept, so the item must outlive the card.
void ShopCard::Init(const BaseItemData& data, int cost, TradeCountChanger& countChanger) {
    _data = &data;
    _countChanger = &countChanger;
    _title->Show(data.Title);
    _cost->SetText(Grouped(cost));
    _icon->SetSprite(data.Icon);
}

void ShopCard::OnBuyClicked() {
    if (_data)
        _countChanger->Display(*_data, true);
}

void BaseCardsList::Describe(Engine::Type<BaseCardsList>& type) {
    type.Field("_shop", &BaseCardsList::_shop);
    type.Field("_shopCardPrefab", &BaseCardsList::_shopCardPrefab);
    type.Field("_tradeCountChanger", &BaseCardsList::_tradeCountChanger);
    type.Field("_cardsRoot", &BaseCardsList::_cardsRoot);
    type.Method("DisplayCards", &BaseCardsList::DisplayCards);
    type.Method("RemoveCards", &BaseCardsList::RemoveCards);
}

void BaseCardsList::DisplayCards(bool refresh) {
    // A pass that made no cards leaves the list empty, so the next call builds again even without
    // refresh.
    if (!_displayedCards.empty() && !refresh)
        return SetCardsEnabled(true);
    for (const Ref<Node>& card : std::exchange(_displayedCards, {}))
        card->Destroy();
    for (const ItemCost& entry : _shop->GetItems()) {
        if (!Offers(*entry.Item))
            continue;
        Node& card = *_displayedCards.emplace_back(_shopCardPrefab->Instantiate(_cardsRoot.Get()));
        // The size already counts the new card, so the names begin at Card1, and refused entries
        // use up no number.
        card.SetName(fmt::format("Card{}", _displayedCards.size()));
        card.Get<ShopCard>()->Init(*entry.Item, entry.Cost, *_tradeCountChanger);
    }
}

void BaseCardsList::SetCardsEnabled(bool enabled) {
    for (const Ref<Node>& card : _displayedCards)
        card->SetActive(enabled);
}

} // namespace Quoril
