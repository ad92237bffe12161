/// What the cells of an inventory page and the forge's slots share: an icon and a count, or an empty look.
#pragma once

#include "core/Common.h"
#include "engine/ui/Pointer.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Quoril {

class BaseItemData;

class ItemCell : public Engine::Component, public Engine::PressHandler {
public:
    static void Describe(Engine::Type<ItemCell>& type);

    /// Null while it is empty.
    const BaseItemData* Data() const { return m_Data; }
    int Count() const { return m_Count; }
    void Clear();

protected:
    void Show(const BaseItemData& data, int count);

private:
    Ref<Engine::Image> _icon;
    Ref<Engine::Text> _countText;
    Asset<Engine::Sprite> _defaultSprite;
    Color _defaultColor;
    const BaseItemData* m_Data = nullptr;
    int m_Count = 0;
};

} // namespace Quoril
