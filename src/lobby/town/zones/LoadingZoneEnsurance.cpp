/*
 * The wait is one tween sequence: the bar grows, fills and shrinks, and then the callback runs,
 * 2.6 seconds after the start with the default values. HideAll, which the base class calls when
 * the zone is left, puts a shrinking of its own in place of that sequence. Both share
 * _currentAnimation, and each kills what is in it before going on. EnsurancesInitializer points
 * the bars at the hero they should follow.
 */
#include "lobby/town/zones/LoadingZoneEnsurance.h"

#include "core/components/UITargetFollower.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"
#include "lobby/town/MTHero.h"

namespace Quoril {

using Engine::Tweens;

void LoadingZoneEnsurance::Describe(Engine::Type<LoadingZoneEnsurance>& type) {
    type.Field("_loadingBar", &LoadingZoneEnsurance::_loadingBar);
    type.Field("_loadingBarFill", &LoadingZoneEnsurance::_loadingBarFill);
    type.Field("_barUIFollower", &LoadingZoneEnsurance::_barUIFollower);
    type.Field("_fillDuration", &LoadingZoneEnsurance::_fillDuration);
    type.Field("_appearDuration", &LoadingZoneEnsurance::_appearDuration);
}

void LoadingZoneEnsurance::SetPointFromHero(MTHero& hero) { _barUIFollower->SetTarget(hero.GetTextPoint()); }

void LoadingZoneEnsurance::GetUserEnsurance(std::function<void()> callback) {
    // The flag is tested and set in one step. It stays set after the sequence has finished, so
    // another request is ignored until HideAll clears it.
    if (std::exchange(_isLoading, true))
        return;
    // A bar that is still shrinking would switch the follower off under the new one.
    _currentAnimation.Kill();
    _barUIFollower->SetEnabled(true);
    // An interrupted wait may have left the bar partly filled.
    _loadingBarFill->SetFill(0);
    _currentAnimation =
        Tweens::StartSequence(*this)
            .Append(Tweens::Scale(*_loadingBar, 1, _appearDuration))
            .Append(Tweens::Fill(_loadingBarFill->GetNode(), 1, _fillDuration).SetEase(Engine::Ease::Linear))
            .Append(Tweens::Scale(*_loadingBar, 0, _appearDuration))
            .OnComplete(std::move(callback));
}

void LoadingZoneEnsurance::HideAll() {
    _isLoading = false;
    _currentAnimation.Kill();
    // The lambda holds its own Ref and tests it, because it may run only when the shrinking ends,
    // long after this call has returned.
    const auto stopFollowing = [follower = _barUIFollower] {
        if (follower)
            follower->SetEnabled(false);
    };
    // After a completed wait the bar is already at scale 0, so there is nothing to animate and the
    // follower is switched off at once.
    if (_loadingBar->LocalScale() == Vec3(0))
        stopFollowing();
    else
        _currentAnimation = Tweens::Scale(*_loadingBar, 0, _appearDuration).OnComplete(stopFollowing);
}

void EnsurancesInitializer::Describe(Engine::Type<EnsurancesInitializer>& type) {
    type.Field("_loadingEnsurances", &EnsurancesInitializer::_loadingEnsurances);
    type.Method("Initialize", &EnsurancesInitializer::Initialize);
}

void EnsurancesInitializer::Initialize(MTHero& hero) {
    for (const auto& ensurance : _loadingEnsurances)
        ensurance->SetPointFromHero(hero);
}

} // namespace Quoril
