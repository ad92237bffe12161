/// Gives each new monster a bar from the pool.
#pragma once

#include "hud/bars/EnemyHealthBar.h"

namespace Quoril {

class BaseMonster;

class MonsterBarsIssuer : public Engine::Component {
public:
    static void Describe(Engine::Type<MonsterBarsIssuer>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Issue(BaseMonster& monster);

    Ref<HealthBarsPool> _pool;
    Ref<Engine::Canvas> _canvas;
    /// The main camera, unless content names one.
    Ref<Engine::Camera> _camera;
    MonGrade _excludedGrade = MonGrade::BOSS;
};

} // namespace Quoril
