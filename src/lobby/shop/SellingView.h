/// The counter on which the player lays an item to sell.
#pragma once

#include "core/Common.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Quoril {

class BaseItemData;
class TradeCountChanger;

class SellingView : public Engine::Component {
public:
    static void Describe(Engine::Type<SellingView>& type);

    void SetItem(const BaseItemData& item) { Show(&item); }
    void Reset() { Show(nullptr); }
    void Sell();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(const BaseItemData* item);

    /// Shown while no item is chosen.
    Ref<Node> _chooseItemHolder;
    Ref<Engine::Image> _itemIcon;
    Ref<Engine::Button> _iconButton;
    Ref<Engine::Button> _sellButton;
    Ref<TradeCountChanger> _tradeCountChanger;
    const BaseItemData* _currentItem = nullptr;
};

} // namespace Quoril
