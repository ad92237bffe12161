/// One day of the daily reward: what it pays, and whether it is claimed, current or still to come.
#pragma once

#include "core/Common.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Quoril {

class BaseItemData;

enum class DailyRewardType { None, Coins, items };

class RewardPrefab : public Engine::Component {
public:
    static void Describe(Engine::Type<RewardPrefab>& type);

    const Engine::Image& ItemIcon() const { return *_itemIcon; }
    int Count() const { return _count; }

    void Pay() const;
    void SetRewardData(int day, int currentStreak);

    void OnLoaded() override;

private:
    Ref<Engine::Image> _backImage;
    Color _activeColor;
    Color _unactiveColor;
    /// For the days to come: the colour that content gave the image.
    Color m_WaitingColor;
    Ref<Node> _checkIcon;
    /// The days share it.
    Ref<Node> _selectFrame;
    /// For items it shows the item's own icon.
    Ref<Engine::Image> _itemIcon;
    DailyRewardType _rewardType = DailyRewardType::None;
    Asset<BaseItemData> _itemData;
    int _count = 0;
};

} // namespace Quoril
