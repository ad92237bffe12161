/// A small pooled bar over a monster. It shows from the first hit, and goes back when the monster dies or leaves.
#pragma once

#include "hud/UIPool.h"
#include "hud/bars/HealthBar.h"

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace Quoril {

class UITargetFollower;

class EnemyHealthBar : public HealthBar, public IResettable {
public:
    static void Describe(Engine::Type<EnemyHealthBar>& type);

    void SetTrackingTarget(Node& target, Engine::Canvas* canvas, Engine::Camera* worldCamera);
    void Reset() override;

private:
    void StatChanged(float newValue) override;

    Ref<UITargetFollower> _targetFollower;
};

using HealthBarsPool = UIPool<EnemyHealthBar>;

} // namespace Quoril
