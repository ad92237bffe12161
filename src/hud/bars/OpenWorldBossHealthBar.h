/// A boss bar that knows every living boss, and shows the one nearest to the hero while it is in range.
#pragma once

#include "hud/bars/BossHealthBar.h"

namespace Quoril {

class BaseMonster;

class OpenWorldBossHealthBar : public BossHealthBar {
public:
    static void Describe(Engine::Type<OpenWorldBossHealthBar>& type);

    void SetHero(BaseCharacter& hero);
    void SetTarget(BaseCharacter& character) override;
    void RemoveTarget(BaseCharacter& target);

    /// Late, so that a boss which spawns far away never shows for a frame.
    void OnLateUpdate(float delta) override;

private:
    void StatChanged(float newValue) override;
    void ShowDetails(bool shown);
    void Drop();

    float _minimalDistance = 12;
    /// The visible parts; the bar's own node stays on.
    std::vector<Ref<Node>> _viewDetails;
    std::vector<Ref<BaseMonster>> _spawnedBosses;
    Ref<BaseCharacter> _hero;
};

} // namespace Quoril
