/// An item's icon that can be dragged about.
#pragma once

#include "core/Common.h"
#include "engine/ui/Pointer.h"

namespace Quoril {

class BaseItemData;

class DragableItem : public Engine::Component, public Engine::DragHandler {
public:
    // Raised at the end of a drag. The icon stays where it was let go unless a listener moves it.
    Engine::Event<DragableItem&> Released;

    const BaseItemData* Data() const { return _data; }
    void Init(const BaseItemData& data);
    void Clear();
    void Activate() { _isActive = true; }
    void Deactivate() { _isActive = false; }

    void OnLoaded() override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    // Not owned, so the item must outlive its use here.
    const BaseItemData* _data = nullptr;
    // While false, a drag neither moves the icon nor raises Released.
    bool _isActive = false;
};

} // namespace Quoril
