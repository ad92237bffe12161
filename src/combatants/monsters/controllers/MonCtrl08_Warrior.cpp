/*
 * Counts down a pause while the spawner idles, then starts a spawn by message. The monster answers
 * that message by entering its spawn state and calling back OnMonSpawn, which works out how many
 * monsters to request. Both halves share the skill data held by m_Warrior008, which Init sets.
 */
#include "combatants/monsters/controllers/MonCtrl08_Warrior.h"

#include "actors/messages/SendObjMsgHelper.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "combatants/monsters/MonsterSkill.h"
#include "combatants/monsters/kinds/Mon08_Warrior.h"
#include "engine/base/Random.h"

namespace Quoril {
namespace {

constexpr float SummonRadius = 5;

} // namespace

void MonCtrl08_Warrior::Init(int id, std::string_view targetName) {
    MobCtrl::Init(id, targetName);
    m_Warrior008 = MonsterAs<Mon08_Warrior>();
    m_CurMonSpawnCoolTime = PlayerHelper::GetMonInitCoolTime();
    // Without a monster of the expected kind the idle handler is not registered, so the countdown
    // never reaches DoSpawn.
    if (m_Warrior008)
        RegisterStateHandler(BaseMonster::eState::Idle, &MonCtrl08_Warrior::Idle_Update);
}

void MonCtrl08_Warrior::Idle_Update(float delta) {
    if ((m_CurMonSpawnCoolTime -= delta) <= 0)
        DoSpawn();
}

void MonCtrl08_Warrior::DoSpawn() {
    // The pause is refilled before the message goes out; otherwise the next idle update would find
    // it still at or below zero and spawn again.
    m_CurMonSpawnCoolTime = m_Warrior008->GetMonSpawnSkill().m_MonSpawnCoolTime;
    SendObjMsgHelper::SendMsg_MonSpawnStart(MonsterName(), MonsterName(), m_Monster->GetDirection(),
                                            m_Monster->Position());
}

void MonCtrl08_Warrior::OnMonSpawn() const {
    const MonSpawnSkill& skill = m_Warrior008->GetMonSpawnSkill();
    const int monId = Engine::Random::Pick(skill.m_MonIds);
    const int wanted = Engine::Random::Range(skill.m_MonCountMin, skill.m_MonCountMax);
    const auto isOther = [this](const BaseMonster* monster) { return monster != m_Monster.Get(); };
    // The spawner itself is left out, but monsters of other kinds count too. With 4 wanted and 3
    // others present, 1 is created; with 2 wanted, the result is -1 and nothing is sent.
    const int missing = wanted - static_cast<int>(std::ranges::count_if(ObjectManager::m_Monsters, isOther));
    if (missing <= 0)
        return;
    SendObjMsgHelper::SendMsg_CreateMonsters(MonsterName(), MonsterName(),
                                             {.basePos = m_Warrior008->GetBasePos(),
                                              .baseDir = m_Monster->GetDirection(),
                                              .radius = SummonRadius,
                                              .monId = monId,
                                              .monLv = m_Monster->GetGrowth(GrowthT::LV),
                                              .monCount = missing});
}

} // namespace Quoril
