/*
 * Asks for a rewarded advertisement and acts on its outcome in a callback: an earned reward pays
 * the gold, shows the popup, raises Claimed and closes the window. Opening and closing share
 * SetOpen, which scales the window between 0 and 1.
 */
#include "lobby/extras/AddMoneyADS.h"

#include "core/profile/PlayerDataManager.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "hud/ending/GoldRewardPopup.h"
#include "publisher/PvManager.h"
#include "publisher/ads/AdsManager.h"

namespace Quoril {

namespace {

constexpr float TransitionSeconds = 0.3f;

} // namespace

void AddMoneyADS::Describe(Engine::Type<AddMoneyADS>& type) {
    type.Field("_rewardCount", &AddMoneyADS::_rewardCount);
    type.Field("_rewardPopup", &AddMoneyADS::_rewardPopup);
    type.Field("_dimmer", &AddMoneyADS::_dimmer);
    type.Event("Claimed", &AddMoneyADS::Claimed);
    type.Method("OpenWindow", &AddMoneyADS::OpenWindow);
    type.Method("CloseWindow", &AddMoneyADS::CloseWindow);
    type.Method("GetMoneyByADS", &AddMoneyADS::GetMoneyByADS);
    type.Method("OnAdsWatched", &AddMoneyADS::OnAdsWatched);
    type.Method("OnAdsError", &AddMoneyADS::OnAdsError);
}

void AddMoneyADS::GetMoneyByADS() {
    Plenvo::AdsManager& ads = *Plenvo::PvManager::instance->adsManager;
    // Without an advertisement to show, the player is told so and the window stays for another try.
    const bool shown = ads.IsRewardBasedVideo();
    // The answer may come after the window is gone, hence the tested Ref. An advertisement that
    // was available but earned nothing closes the window.
    ads.ShowRewarded([window = Ref(this), shown](bool earned) {
        if (window && earned)
            window->OnAdsWatched();
        else if (window && shown)
            window->OnAdsError();
    });
}

void AddMoneyADS::OnAdsWatched() {
    PlayerDataManager::AddGold(_rewardCount);
    _rewardPopup->Show(_rewardCount);
    Claimed.Raise();
    CloseWindow();
}

void AddMoneyADS::SetOpen(bool open) {
    // A window reopened while it is still closing would otherwise have two tweens pulling at its
    // scale.
    Engine::Tweens::Kill(GetNode());
    Engine::Tweens::Scale(GetNode(), open ? 1 : 0, TransitionSeconds);
    if (_dimmer)
        _dimmer->SetActive(open);
}

} // namespace Quoril
