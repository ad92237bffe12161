/*
 * Asks the shared ads manager for a rewarded advertisement and turns its answer into one of two
 * events.
 */
#include "publisher/ads/RewardedOffer.h"

#include "engine/scene/Type.h"
#include "publisher/PvManager.h"
#include "publisher/ads/AdsManager.h"

namespace Plenvo {

void RewardedOffer::Describe(Engine::Type<RewardedOffer>& type) {
    type.Event("Watched", &RewardedOffer::Watched);
    type.Event("Failed", &RewardedOffer::Failed);
    type.Method("Show", &RewardedOffer::Show);
}

void RewardedOffer::Show() {
    // The reference is tested, since the answer may come after this component is gone.
    PvManager::instance->adsManager->ShowRewarded([offer = Ref(this)](bool earned) {
        if (offer)
            (earned ? offer->Watched : offer->Failed).Raise();
    });
}

} // namespace Plenvo
