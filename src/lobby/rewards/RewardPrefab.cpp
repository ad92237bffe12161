/*
 * Draws and pays one day of the reward row. Loading refuses a day that has nothing to pay, which
 * is what lets Pay use the item unchecked. The look is derived anew from the day and the streak at
 * each call of SetRewardData.
 */
#include "lobby/rewards/RewardPrefab.h"

#include "core/profile/PlayerDataManager.h"
#include "engine/base/Failure.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Image.h"
#include "lobby/items/BaseItemData.h"
#include "lobby/rewards/Payment.h"

namespace Quoril {

void RewardPrefab::Describe(Engine::Type<RewardPrefab>& type) {
    type.Field("_backImage", &RewardPrefab::_backImage);
    type.Field("_activeColor", &RewardPrefab::_activeColor);
    type.Field("_unactiveColor", &RewardPrefab::_unactiveColor);
    type.Field("_checkIcon", &RewardPrefab::_checkIcon);
    type.Field("_selectFrame", &RewardPrefab::_selectFrame);
    type.Field("_itemIcon", &RewardPrefab::_itemIcon);
    type.Field("_rewardType", &RewardPrefab::_rewardType);
    type.Field("_itemData", &RewardPrefab::_itemData);
    type.Field("_count", &RewardPrefab::_count);
}

void RewardPrefab::OnLoaded() {
    // Must be read before SetRewardData first paints the image; later it could pick up the claimed
    // or the current colour.
    m_WaitingColor = _backImage->GetColor();
    if (_rewardType == DailyRewardType::items && _itemData)
        _itemIcon->SetSprite(_itemData->Icon);
    else if (_rewardType != DailyRewardType::Coins)
        throw Engine::Failure("a day pays coins, or items that it names");
}

void RewardPrefab::Pay() const {
    if (_rewardType == DailyRewardType::Coins)
        PlayerDataManager::AddGold(_count);
    else
        PayItems(*_itemData, _count);
}

void RewardPrefab::SetRewardData(int day, int currentStreak) {
    // With a streak of 3, days 0 to 2 are claimed, day 3 is current, and the days from 4 on keep
    // the waiting colour.
    const bool claimed = day < currentStreak, current = day == currentStreak;
    _backImage->SetColor(claimed ? _unactiveColor : current ? _activeColor : m_WaitingColor);
    _checkIcon->SetActive(claimed);
    // By parent rather than by position: a closed window has no size, and all its days lie on one point.
    if (current && _selectFrame->Parent() != &GetNode())
        _selectFrame->SetParent(&GetNode(), Engine::Keep::Local);
}

} // namespace Quoril
