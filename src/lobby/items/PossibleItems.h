/// The list of all items. An item's place in it is its id in saves and tables, so new items go to the end.
#pragma once

#include "lobby/items/BaseItemData.h"

namespace Quoril {

class PossibleItems : public Engine::Component {
public:
    static void Describe(Engine::Type<PossibleItems>& type);

    /// Null for an id outside the list.
    static const BaseItemData* Get(int index);
    /// -1 for an item that is not listed.
    static int IndexOf(const BaseItemData* item);
    static std::span<const Asset<BaseItemData>> All();

    /// The first list stays for the whole run; a later one removes itself.
    void OnCreate() override;

private:
    static inline Ref<PossibleItems> instance;

    std::vector<Asset<BaseItemData>> _allItems;
};

} // namespace Quoril
