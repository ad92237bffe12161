/*
 * Plays the spawner's summoning state and lets the controller decide what appears. A message
 * enters MonSpawnStart, whose entry plays the animation and sound and calls OnMonSpawn once; the
 * update returns to idle after the skill's delay.
 */
#include "combatants/monsters/kinds/Mon08_Warrior.h"

#include "combatants/monsters/MonsterSkill.h"
#include "combatants/monsters/controllers/MonCtrl08_Warrior.h"
#include "engine/base/Failure.h"
#include "engine/scene/Type.h"

namespace Quoril {

void Mon08_Warrior::Describe(Engine::Type<Mon08_Warrior>& type) {
    type.Field("m_MonSpawnSkillObj", &Mon08_Warrior::m_MonSpawnSkill);
}

void Mon08_Warrior::OnLoaded() {
    // Failing at load lets Init and the state methods use the skill without checking it again.
    if (!m_MonSpawnSkill)
        throw Engine::Failure("m_MonSpawnSkillObj must name a child with a MonSpawnSkill");
}

void Mon08_Warrior::Init(int uid) {
    BaseMonster::Init(uid);
    m_MonSpawnSkill->Init();
    RegistState(eState::MonSpawnStart, &Mon08_Warrior::MonSpawnStart_Enter, &Mon08_Warrior::MonSpawnStart_Update);
    RegisterMsgHandler(eCmd::MonSpawnStart, &Mon08_Warrior::OnMsg_MonSpawnStart);
}

void Mon08_Warrior::Enable(Vec3 pos) {
    BaseMonster::Enable(pos);
    // Taken anew at each enabling, so a spawner that is enabled again does not keep its former
    // place.
    m_BasePos = pos;
}

void Mon08_Warrior::OnMsg_MonSpawnStart(const MonSpawnStart_MsgData& data) {
    // If the pose is refused, the state is not entered and nothing is summoned.
    if (TakePose(data))
        ChangeState(eState::MonSpawnStart);
}

void Mon08_Warrior::MonSpawnStart_Enter() {
    PlayAnim(m_MonSpawnSkill->m_SkillAnim);
    PlaySnd(m_MonSpawnSkill->m_HitSndId);
    if (auto* ctrl = AwakeCtrl<MonCtrl08_Warrior>())
        ctrl->OnMonSpawn();
}

void Mon08_Warrior::MonSpawnStart_Update(float delta) { IdleAfter(m_MonSpawnSkill->m_MonSpawnDelay, delta); }

} // namespace Quoril
