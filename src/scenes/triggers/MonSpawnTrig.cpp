/*
 * Turns one OnAction into one wave of monsters. SpawnMons does its work on entry and drops back to
 * Sleep, so the trigger can be fired again. The collider on the node picks the shape and gives its
 * size, SpawnCircle or SpawnRow works out the offsets, and Spawn issues, places and announces the
 * monsters one by one.
 */
#include "scenes/triggers/MonSpawnTrig.h"

#include "actors/characters/BaseMonster.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "combatants/monsters/MonsterSkill.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Type.h"
#include "scenes/BattleManager.h"

namespace Quoril {
namespace {

Vec3 Turned(Vec3 direction, float degrees) { return Engine::AngleAxis(degrees, Engine::Axis::Up) * direction; }

} // namespace

void MonSpawnTrig::Describe(Engine::Type<MonSpawnTrig>& type) {
    type.Field("m_InitState", &MonSpawnTrig::m_InitState);
    type.Field("m_MonId", &MonSpawnTrig::m_MonId);
    type.Field("m_MonCount", &MonSpawnTrig::m_MonCount);
    type.Field("m_MonGrade", &MonSpawnTrig::m_MonGrade);
    type.Field("m_MonLv", &MonSpawnTrig::m_MonLv);
    type.Field("m_ObjMonCoolTime", &MonSpawnTrig::m_ObjMonCoolTime);
    type.Field("m_ObjMonRepeatTime", &MonSpawnTrig::m_ObjMonRepeatTime);
    type.Field("m_ObjMonRotOffset", &MonSpawnTrig::m_ObjMonRotOffset);
    type.Field("m_ObjMonRotType", &MonSpawnTrig::m_ObjMonRotType);
    type.Event("MonsterSpawned", &MonSpawnTrig::MonsterSpawned);
}

void MonSpawnTrig::Init() {
    BaseTrigger::Init();
    // The colliders serve as measures for the wave. With neither, SpawnMons stays unregistered and
    // OnAction spawns nothing.
    if (!GetNode().Get<Engine::SphereCollider>() && !GetNode().Get<Engine::BoxCollider>())
        return Log::Error("Not Set Monster Spawn Collider");
    RegistState(eState::SpawnMons, &MonSpawnTrig::SpawnMons_Enter);
    ChangeState(m_InitState);
}

void MonSpawnTrig::OnAction() {
    if (!PlayerHelper::IsStageClear())
        ChangeState(eState::SpawnMons);
}

void MonSpawnTrig::NoteIn(std::map<int, int>& largestWaves) const {
    // A kind not yet in the table starts at 0. Waves of 3 and 5 of the same kind leave 5, not 8.
    if (m_MonId >= 0)
        largestWaves[m_MonId] = std::max(largestWaves[m_MonId], m_MonCount);
}

void MonSpawnTrig::SpawnMons_Enter() {
    if (m_MonId >= 0) {
        if (const auto* sphere = GetNode().Get<Engine::SphereCollider>())
            SpawnCircle(sphere->Radius());
        if (const auto* box = GetNode().Get<Engine::BoxCollider>())
            SpawnRow(box->Size().x);
    }
    ChangeState(eState::Sleep);
}

void MonSpawnTrig::SpawnCircle(float radius) {
    // Four monsters stand at 0, 90, 180 and 270 degrees from m_Direction. A count of 0 skips the
    // loop, and with it the division.
    for (int k = 0; k < m_MonCount; ++k)
        Spawn(Turned(m_Direction * radius, 360.0f * static_cast<float>(k) / static_cast<float>(m_MonCount)),
              Shape::Circle);
}

// Left and right in turn, outward from an empty middle.
void MonSpawnTrig::SpawnRow(float width) {
    for (int k = 0; k < m_MonCount; ++k) {
        // The integer division k / 2 pairs the monsters up. For four in a width of 12, k = 0 and 1
        // stand 3 to either side, and k = 2 and 3 stand 6 to either side.
        const float distance = static_cast<float>(k / 2 + 1) * width / static_cast<float>(m_MonCount);
        Spawn(Turned(m_Direction * distance, k % 2 == 0 ? -90 : 90), Shape::Row);
    }
}

void MonSpawnTrig::Spawn(Vec3 offset, Shape shape) {
    const bool isObject = m_MonGrade == MonGrade::OBJECT;
    BaseMonster* monster = ObjectManager::IssueMon(m_MonId, ObjectManager::NextMonName(), isObject);
    // A monster that cannot be issued is left out, and the rest of the wave still comes.
    if (!monster)
        return;
    Vec3 position = GetNode().Position() + offset;
    // The hero's height replaces the trigger's own, so the node's height matters only while there
    // is no hero.
    if (ObjectManager::m_MyHero)
        position.y = ObjectManager::m_MyHero->Position().y;
    // A stage level of 30 overrides an m_MonLv of 5; a stage level of 0 leaves the 5.
    monster->Spawn(m_MonGrade, BattleManager::m_StageMobLv > 0 ? BattleManager::m_StageMobLv : m_MonLv, position,
                   m_Direction);
    if (isObject && shape == Shape::Row)
        SetUpTurret(*monster);
    // Raised last, so that listeners get a monster already placed and, if it is a turret, set up.
    MonsterSpawned.Raise(*monster);
}

void MonSpawnTrig::SetUpTurret(BaseMonster& monster) const {
    if (auto* skill = monster.GetNode().GetBelow<RotRepeatAttackSkill>()) {
        skill->m_CoolTime = m_ObjMonCoolTime;
        skill->m_RepeatTime = m_ObjMonRepeatTime;
        skill->m_RotType = m_ObjMonRotType;
        skill->m_RotOffset = m_ObjMonRotOffset;
    }
}

} // namespace Quoril
