/// What the daily reward and the wheel share: paying items, and showing what was paid.
#pragma once

#include "core/Common.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quoril {

class BaseItemData;

/// Adds the items to the inventory and saves it.
void PayItems(const BaseItemData& item, int count);

/// A pop-up that shows a reward for a moment.
struct RewardNotice {
    void Show(const Engine::Image& rewardIcon, int rewardCount) const;

    Node& popup;
    Engine::Image& icon;
    Engine::Text& count;
    int sound;
};

} // namespace Quoril
