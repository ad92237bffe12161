/// Takes the avatar's staying in a zone for a yes, and shows the wait as a bar over its head.
#pragma once

#include "engine/tween/Tween.h"
#include "lobby/town/zones/ZoneEnsurance.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Quoril {

class MTHero;
class UITargetFollower;

class LoadingZoneEnsurance : public ZoneEnsurance {
public:
    static void Describe(Engine::Type<LoadingZoneEnsurance>& type);

    void SetPointFromHero(MTHero& hero);

    void HideAll() override;
    void GetUserEnsurance(std::function<void()> callback) override;

private:
    /// Shown by its scale.
    Ref<Node> _loadingBar;
    Ref<Engine::Image> _loadingBarFill;
    Ref<UITargetFollower> _barUIFollower;
    float _fillDuration = 2;
    float _appearDuration = 0.3f;
    /// The bar's filling, or its shrinking after the avatar has left.
    Engine::Tween _currentAnimation;
    /// Stays set until the avatar leaves.
    bool _isLoading = false;
};

/// Gives the new avatar to every zone's bar.
class EnsurancesInitializer : public Engine::Component {
public:
    static void Describe(Engine::Type<EnsurancesInitializer>& type);

    void Initialize(MTHero& hero);

private:
    std::vector<Ref<LoadingZoneEnsurance>> _loadingEnsurances;
};

} // namespace Quoril
