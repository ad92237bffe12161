/*
 * Switches a cell between an item with its count and the empty look, and keeps both values for the
 * subclasses. The item is held by address and must outlive its stay in the cell.
 */
#include "lobby/forge/ItemCell.h"

#include "engine/scene/Type.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "lobby/items/BaseItemData.h"

namespace Quoril {

void ItemCell::Describe(Engine::Type<ItemCell>& type) {
    type.Field("_icon", &ItemCell::_icon);
    type.Field("_countText", &ItemCell::_countText);
    type.Field("_defaultSprite", &ItemCell::_defaultSprite);
    type.Field("_defaultColor", &ItemCell::_defaultColor);
}

void ItemCell::Show(const BaseItemData& data, int count) {
    m_Data = &data;
    m_Count = count;
    _icon->SetSprite(data.Icon);
    // Clears the tint that the empty look may have left.
    _icon->SetColor(Color::White());
    // An item with a count of 0 stays in the cell, only greyed.
    _icon->SetGreyed(count == 0);
    _countText->SetNumber(count);
}

void ItemCell::Clear() {
    m_Data = nullptr;
    m_Count = 0;
    _icon->SetSprite(_defaultSprite);
    _icon->SetColor(_defaultColor);
    _icon->SetGreyed(true);
    _countText->SetText("");
}

} // namespace Quoril
