/// The window that offers gold for watching an advertisement. It is shown by its scale.
#pragma once

#include "core/Common.h"

namespace Quoril {

class GoldRewardPopup;

class AddMoneyADS : public Engine::Component {
public:
    static void Describe(Engine::Type<AddMoneyADS>& type);

    Engine::Event<> Claimed;

    void OpenWindow() { SetOpen(true); }
    void CloseWindow() { SetOpen(false); }

    /// The watch button.
    void GetMoneyByADS();
    /// Pays the reward.
    void OnAdsWatched();
    void OnAdsError() { CloseWindow(); }

private:
    void SetOpen(bool open);

    int _rewardCount = 500;
    Ref<GoldRewardPopup> _rewardPopup;
    /// Covers the screen behind the open window.
    Ref<Node> _dimmer;
};

} // namespace Quoril
