/// Puts a rewarded advertisement between a button and what it pays.
#pragma once

#include "publisher/BaseManager.h"

namespace Plenvo {

class RewardedOffer : public Engine::Component {
public:
    static void Describe(Engine::Type<RewardedOffer>& type);

    /// The advertisement was watched to its end. The game runs again by now.
    Engine::Event<> Watched;
    /// It was closed early, or there was none.
    Engine::Event<> Failed;

    void Show();
};

} // namespace Plenvo
