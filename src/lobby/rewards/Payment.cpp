/*
 * Pays items into the shared inventory with a save after each payment, and fills a notice with
 * count and icon before it plays the sound and pops up.
 */
#include "lobby/rewards/Payment.h"

#include "actors/sound/SoundManager.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "lobby/items/Inventory.h"
#include "lobby/rewards/Pop.h"

namespace Quoril {

void PayItems(const BaseItemData& item, int count) {
    Inventory::Instance().AddItem(&item, count);
    Inventory::Instance().Save();
}

void RewardNotice::Show(const Engine::Image& rewardIcon, int rewardCount) const {
    count.Format("x {}", rewardCount);
    icon.SetSprite(rewardIcon.GetSprite());
    SoundManager::PlaySnd(sound);
    Pop::InAndOut(popup);
}

} // namespace Quoril
