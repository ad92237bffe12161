/// One kind of collectable item. There is one object per kind, so items are compared by address.
#pragma once

#include "core/Common.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Quoril {

enum class LootGrade { Blue, Green, Orange, Pink, Yellow, Red };

class BaseItemData {
public:
    virtual ~BaseItemData() = default;

    Asset<Engine::Sprite> Icon;
    /// Drawn behind the icon in reward cells.
    Asset<Engine::Sprite> RewardFrame;
    /// A localization term.
    std::string Title;
    std::string Description;
    LootGrade Grade = LootGrade::Blue;
    /// The effect that shows where a monster drops the item.
    int EffectId = -1;
};

} // namespace Quoril
