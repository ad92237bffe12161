/*
 * Matches items to equipment slots by uid, and counts the spare ones by asking that question for
 * each playable job.
 */
#include "actors/items/ItemHelper.h"

#include "core/profile/PlayerDataManager.h"

#include <algorithm>

namespace Quoril {

int ItemHelper::FindEquiped(JobType jobT, const BaseItem& item) {
    // A job without hero info wears nothing and yields -1.
    if (const HeroInfo* hero = PlayerDataManager::GetHeroInfo(jobT))
        for (int slot = 0; slot < std::ssize(hero->m_Equip); ++slot)
            if (hero->m_Equip[slot] == item.m_Uid)
                return slot;
    return -1;
}

int ItemHelper::GetNumInvenItem() {
    const auto isSpare = [](const auto& entry) {
        // Slot 0 is a valid hit, hence the test against 0 and not for truth.
        return std::ranges::none_of(PlayableJobs, [&](JobType job) { return FindEquiped(job, entry.second) >= 0; });
    };
    return static_cast<int>(std::ranges::count_if(PlayerDataManager::m_ItemList, isSpare));
}

} // namespace Quoril
