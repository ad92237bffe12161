/*
 * Holds the price list and finds an item's price by a linear search.
 */
#include "lobby/shop/Shop.h"

#include "engine/base/Failure.h"
#include "engine/scene/Type.h"
#include "lobby/items/BaseItemData.h"

namespace Quoril {

void ItemCost::Describe(Engine::Type<ItemCost>& type) {
    type.Field("_data", &ItemCost::Item);
    type.Field("_cost", &ItemCost::Cost);
}

void Shop::Describe(Engine::Type<Shop>& type) { type.Field("_itemsList", &Shop::_itemsList); }

// GetCost dereferences each entry's item without a check, so an empty one has to be stopped here.
// A cost of 0 passes.
void Shop::OnLoaded() {
    for (const ItemCost& entry : _itemsList)
        if (!entry.Item || entry.Cost < 0)
            throw Engine::Failure("each entry needs an item and a cost that is not negative");
}

std::optional<int> Shop::GetCost(const BaseItemData& item) const {
    // Compares addresses, so a copy of an item's data has no price.
    for (const ItemCost& entry : _itemsList)
        if (&*entry.Item == &item)
            return entry.Cost;
    return std::nullopt;
}

} // namespace Quoril
