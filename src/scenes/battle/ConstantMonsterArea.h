/// Keeps a population of one kind of monster alive inside its sphere collider, in the open world.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"
#include "engine/scene/Layers.h"

namespace Quoril {

class BaseMonster;

class ConstantMonsterArea : public Engine::Component {
public:
    static void Describe(Engine::Type<ConstantMonsterArea>& type);

    /// Fills the area; the scene wires it to the battle's start.
    void SpawnStartMonsters();
    void SpawnMonster();

    void OnLoaded() override;

    Engine::Event<BaseMonster&> MonsterSpawned;

private:
    void OnMonsterKilled(BaseMonster& monster);
    Vec3 PickPlace() const;

    int _monsterId = 0;
    MonGrade _monsterGrade = MonGrade::NORMAL;
    int _monsterLevel = 1;
    float _HPRate = 1;
    float _attackRate = 1;
    float _defenseRate = 0.35f;
    /// The population is drawn from the first up to, but not including, the second.
    int _minimalStartCount = 1;
    int _maximalStartCount = 1;
    bool _respawnEnabled = true;
    float _respawnCooldown = 300;

    std::vector<int> _spawnLootIds;
    int _goldReward = 0;
    int _expReward = 0;

    /// The ground is looked for from this height, on these layers.
    float _ySkyCoord = 100;
    Engine::LayerMask _groundMask;
    float _yGroundOffset = 0.1f;
};

} // namespace Quoril
