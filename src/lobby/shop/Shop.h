/// The trader's price list. An item sells for what it costs.
#pragma once

#include "core/Common.h"

namespace Quoril {

class BaseItemData;

struct ItemCost {
    static void Describe(Engine::Type<ItemCost>& type);

    Asset<BaseItemData> Item;
    /// Gold for one unit.
    int Cost = 0;
};

class Shop : public Engine::Component {
public:
    static void Describe(Engine::Type<Shop>& type);

    const std::vector<ItemCost>& GetItems() const { return _itemsList; }
    /// The price of the item's first entry. An item without one cannot be traded.
    std::optional<int> GetCost(const BaseItemData& item) const;

    void OnLoaded() override;

private:
    std::vector<ItemCost> _itemsList;
};

} // namespace Quoril
