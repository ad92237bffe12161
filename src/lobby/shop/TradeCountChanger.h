/// The window in which the player chooses how many to buy or sell, and confirms the trade.
#pragma once

#include "core/Common.h"
#include "core/defines/SoundDefine.h"

namespace Engine {
class Image;
class Slider;
class Text;
} // namespace Engine

namespace Quoril {

class BaseItemData;
class Shop;
class TranslatedTextView;

class TradeCountChanger : public Engine::Component {
public:
    static void Describe(Engine::Type<TradeCountChanger>& type);

    /// Raised after every press of the confirm button, also one that traded nothing.
    Engine::Event<> Confirmed;

    /// Stays closed for an item without a price.
    void Display(const BaseItemData& data, bool isBuying);
    void TrySet(float value);
    void TryAdd();
    void TryRemove();
    void ConfirmTrade();
    void RefreshValueView(int value, long long cost);

    void OnEnable() override;
    void OnDisable() override;

private:
    long long CostOf(int amount) const { return static_cast<long long>(m_Price) * amount; }
    /// The player has the gold to buy so many, or the items to sell them.
    bool CanTrade(int amount) const;
    bool IsInRange(int amount) const { return amount >= _minimalAmount && amount <= _maximalAmount; }
    void Choose(int amount);
    void Trade();

    Ref<Engine::Slider> _slider;
    int _minimalAmount = 1;
    int _maximalAmount = 100;
    Ref<Shop> _shop;
    Ref<TranslatedTextView> _itemName;
    Ref<Engine::Image> _itemIcon;
    Ref<Engine::Text> _minimalAmountText, _maximalAmountText, _currentValueText, _costText;
    Color _normalCostColor, _errorCostColor;
    /// One of the two is shown, to tell which way the trade goes.
    Ref<Node> _buyingView, _sellingView;
    int _confirmSoundIndex = Sound::Trade;
    bool _buyingTrade = true;
    const BaseItemData* _currentItem = nullptr;
    int _currentAmount = 1;
    int m_Price = 0;
};

} // namespace Quoril
