/*
 * Shows an item's icon and moves it with the pointer while it is active. Init also activates it,
 * whereas Clear removes the item and the picture but leaves the active state alone.
 */
#include "lobby/forge/DragableItem.h"

#include "engine/base/Failure.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Image.h"
#include "lobby/items/BaseItemData.h"

namespace Quoril {

using Engine::Image;

void DragableItem::OnLoaded() {
    if (!GetNode().Get<Image>())
        throw Engine::Failure("a draggable item needs an Image");
}

void DragableItem::Init(const BaseItemData& data) {
    _data = &data;
    GetNode().Get<Image>()->SetSprite(data.Icon);
    Activate();
}

void DragableItem::Clear() {
    _data = nullptr;
    GetNode().Get<Image>()->SetSprite(nullptr);
}

void DragableItem::OnDrag(const Engine::PointerEvent& event) {
    if (!_isActive)
        return;
    Engine::Rect& rect = Engine::Rect::Of(GetNode());
    // The pointer's delta is scaled to canvas units: at a factor of 2, a drag of 10 moves the icon
    // by 5.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + event.delta / Engine::Canvas::ScaleFactor());
}

void DragableItem::OnEndDrag(const Engine::PointerEvent&) {
    if (_isActive)
        Released.Raise(*this);
}

} // namespace Quoril
