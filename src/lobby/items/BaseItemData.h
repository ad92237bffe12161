/// One kind of collectable item, read from an ".item.json" file. There is one object per kind, so items are compared
/// by address.
#pragma once

#include "core/Common.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Quoril {

/// A crystal and a receipt combine only when their grades are equal.
enum class LootGrade { Blue, Green, Orange, Pink, Yellow, Red };

class BaseItemData {
public:
    static constexpr std::array Extensions{".item.json"};
    static Asset<BaseItemData> Load(const Engine::ResourceFile& file);

    virtual ~BaseItemData() = default;

    Asset<Engine::Sprite> Icon;
    /// Drawn behind the icon in reward cells.
    Asset<Engine::Sprite> RewardFrame;
    /// Localization terms.
    std::string Title;
    std::string Description;
    LootGrade Grade = LootGrade::Blue;
    /// The effect that shows where a monster drops the item.
    int EffectId = -1;
};

/// Raises the chance of a weapon upgrade.
class CrystalItemData : public BaseItemData {};

class ReceiptItemData : public BaseItemData {
public:
    /// What a successful upgrade adds to the weapon's damage.
    float DamageAddition = 0;
};

} // namespace Quoril
