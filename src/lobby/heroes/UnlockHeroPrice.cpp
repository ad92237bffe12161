/*
 * Derives ownership and the next price from the saved purchases.
 */
#include "lobby/heroes/UnlockHeroPrice.h"

#include "core/profile/ServerData.h"
#include "engine/base/Failure.h"
#include "engine/scene/Type.h"

#include <algorithm>

namespace Quoril {

bool IsJobOwned(JobType job) {
    const auto& bought = ServerData::SavesData().BoughtJobs;
    const auto entry = bought.find(job);
    // An entry may exist with the value false, which counts as not owned.
    return entry != bought.end() && entry->second;
}

void UnlockHeroPrice::Describe(Engine::Type<UnlockHeroPrice>& type) {
    type.Field("_prices", &UnlockHeroPrice::_prices);
}

void UnlockHeroPrice::OnLoaded() {
    // GetCurrentPrice relies on this check: an empty list would give it the index -1.
    if (_prices.empty())
        throw Engine::Failure("the heroes need a price");
}

int UnlockHeroPrice::GetCurrentPrice() {
    const auto owned = std::ranges::count_if(ServerData::SavesData().BoughtJobs, [](auto& job) { return job.second; });
    const std::vector<int>& prices = _instance->_prices;
    // With three prices, one owned job gives index 1, and five give min(5, 2) = 2, the last price.
    return prices[std::min(owned, std::ssize(prices) - 1)];
}

} // namespace Quoril
