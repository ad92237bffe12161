/*
 * Keeps one list of items alive across scenes and translates between an item and its place there.
 * The first component to be created registers itself, and the static lookups read that one. Until
 * then All is empty, Get gives null and IndexOf gives -1.
 */
#include "lobby/items/PossibleItems.h"

#include "engine/scene/Type.h"

namespace Quoril {

void PossibleItems::Describe(Engine::Type<PossibleItems>& type) { type.Field("_allItems", &PossibleItems::_allItems); }

void PossibleItems::OnCreate() {
    if (instance)
        return Destroy();
    instance = this;
    GetNode().KeepAcrossScenes();
}

std::span<const Asset<BaseItemData>> PossibleItems::All() {
    return instance ? instance->_allItems : std::span<const Asset<BaseItemData>>();
}

const BaseItemData* PossibleItems::Get(int index) {
    return index >= 0 && index < std::ssize(All()) ? All()[index].get() : nullptr;
}

int PossibleItems::IndexOf(const BaseItemData* item) {
    const auto items = All();
    const auto found = std::ranges::find(items, item, &Asset<BaseItemData>::get);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

} // namespace Quoril
