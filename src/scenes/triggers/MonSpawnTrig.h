/// Spawns a wave of one kind of monster: on the rim of its sphere collider, or in a row as wide as its box collider.
#pragma once

#include "core/EnumDefine.h"
#include "scenes/triggers/BaseTrigger.h"

#include <map>

namespace Quoril {

class BaseMonster;

class MonSpawnTrig : public BaseTrigger {
public:
    enum class eState { Sleep, SpawnMons };

    static void Describe(Engine::Type<MonSpawnTrig>& type);

    void Init() override;
    /// Spawns a wave, unless the stage is clear.
    void OnAction() override;

    MonGrade GetMonGrade() const { return m_MonGrade; }
    int GetMonCount() const { return m_MonCount; }
    /// Enters this wave in a table of the largest wave of each kind.
    void NoteIn(std::map<int, int>& largestWaves) const;

    Engine::Event<BaseMonster&> MonsterSpawned;

private:
    enum class Shape { Circle, Row };

    void SpawnMons_Enter();
    void SpawnCircle(float radius);
    void SpawnRow(float width);
    void Spawn(Vec3 offset, Shape shape);
    void SetUpTurret(BaseMonster& monster) const;

    eState m_InitState = eState::Sleep;
    /// Below 0 the trigger spawns nothing.
    int m_MonId = -1;
    int m_MonCount = 1;
    MonGrade m_MonGrade = MonGrade::NORMAL;
    /// Counts only where the stage gives no level.
    int m_MonLv = 1;
    /// For the turning attack of object monsters in a row.
    float m_ObjMonCoolTime = 5;
    float m_ObjMonRepeatTime = 5;
    float m_ObjMonRotOffset = 0;
    MonRotType m_ObjMonRotType = MonRotType::None;
};

} // namespace Quoril
