/// The cards on which the trader offers the items of one kind.
#pragma once

#include "lobby/items/BaseItemData.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quoril {

class Shop;
class TradeCountChanger;
class TranslatedTextView;

class ShopCard : public Engine::Component {
public:
    static void Describe(Engine::Type<ShopCard>& type);

    void Init(const BaseItemData& data, int cost, TradeCountChanger& countChanger);
    void OnBuyClicked();

private:
    Ref<TranslatedTextView> _title;
    Ref<Engine::Text> _cost;
    Ref<Engine::Image> _icon;
    const BaseItemData* _data = nullptr;
    Ref<TradeCountChanger> _countChanger;
};

class BaseCardsList : public Engine::Component {
public:
    static void Describe(Engine::Type<BaseCardsList>& type);

    /// Without `refresh`, cards that were made before are only shown again.
    void DisplayCards(bool refresh);
    /// Only hides them.
    void RemoveCards() { SetCardsEnabled(false); }
    void SetCardsEnabled(bool enabled);

private:
    virtual bool Offers(const BaseItemData& item) const = 0;

    Ref<Shop> _shop;
    Asset<Engine::Template> _shopCardPrefab;
    Ref<TradeCountChanger> _tradeCountChanger;
    Ref<Node> _cardsRoot;
    std::vector<Ref<Node>> _displayedCards;
};

template <class T>
class ShopCardsList : public BaseCardsList {
    bool Offers(const BaseItemData& item) const override { return dynamic_cast<const T*>(&item) != nullptr; }
};

using CrystalCardsList = ShopCardsList<CrystalItemData>;
using ReceiptCardsList = ShopCardsList<ReceiptItemData>;

} // namespace Quoril
