/*
 * Leads each click on a tab's button, and the start for the first tab, to SwitchToItem, which
 * turns the previous tab off and the new one on. The click handlers and _currentItem hold
 * addresses of elements in _tabItems, so that vector must not be resized while they are in use.
 */
#include "lobby/shop/TabsView.h"

#include "engine/scene/Type.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"

namespace Quoril {

void TabItem::Describe(Engine::Type<TabItem>& type) {
    type.Field("_button", &TabItem::Button);
    type.Field("_text", &TabItem::Text);
    type.Field("_connectedPanel", &TabItem::ConnectedPanel);
    type.Event("Switching", &TabItem::Switching);
}

void TabsView::Describe(Engine::Type<TabsView>& type) {
    type.Field("_focusLine", &TabsView::_focusLine);
    type.Field("_highlightColor", &TabsView::_highlightColor);
    type.Field("_defaultColor", &TabsView::_defaultColor);
    type.Field("_tabItems", &TabsView::_tabItems);
}

void TabsView::OnEnable() {
    for (TabItem& item : _tabItems)
        item.Button->Clicked.Subscribe(this, [this, &item] { SwitchToItem(item); });
}

void TabsView::OnStart() {
    if (!_tabItems.empty())
        SwitchToItem(_tabItems.front());
}

void TabsView::OnDisable() {
    for (TabItem& item : _tabItems)
        item.Button->Clicked.Unsubscribe(this);
}

void TabsView::SwitchToItem(TabItem& item) {
    // Null before the first switch. Only the previous panel is hidden, so the other panels must
    // start out hidden.
    if (_currentItem) {
        _currentItem->Text->SetColor(_defaultColor);
        _currentItem->ConnectedPanel->SetActive(false);
    }
    _currentItem = &item;
    item.Switching.Raise();
    _focusLine->SetParent(&item.Button->GetNode(), Engine::Keep::Local);
    // Sets x to 0 under the new button and keeps the rest: (35, -20, 0) becomes (0, -20, 0).
    _focusLine->SetLocalPosition(_focusLine->LocalPosition() * Vec3(0, 1, 1));
    item.ConnectedPanel->SetActive(true);
    item.Text->SetColor(_highlightColor);
}

} // namespace Quoril
