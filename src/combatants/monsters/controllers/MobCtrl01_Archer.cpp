/*
 * Gives the shooting monster its single attack and makes it turn to a hero before it walks there.
 * StartChase either walks or sends a turn, and OnShootAttack later sends the bullets along the
 * direction the monster then faces.
 */
#include "combatants/monsters/controllers/MobCtrl01_Archer.h"

#include "actors/characters/BaseHero.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "combatants/monsters/MonsterSkill.h"
#include "combatants/monsters/kinds/Mob01_Archer.h"

namespace Quoril {
namespace {

using Send = SendObjMsgHelper;

/// The cosine of the angle within which the hero counts as straight ahead.
constexpr float FacingCosine = 0.98f;
constexpr float AimTurnTime = 0.5f;

} // namespace

void MobCtrl01_Archer::Init(int id, std::string_view targetName) {
    m_Acher01 = BindFighter<Mob01_Archer>(id, targetName);
}

void MobCtrl01_Archer::DoSkill(const BaseHero& hero) {
    Attack(Send::SendMsg_ShootAttack, 0, m_Acher01->GetMonsterSkill(), hero);
}

void MobCtrl01_Archer::StartChase(const BaseHero& hero) {
    const Vec3 toHero = Engine::Normalized(hero.Position() - m_Monster->Position());
    const Vec3 facing = m_Acher01->GetFacing();
    // Both vectors have length 1, so the dot product is the cosine; 0.98 allows about 11 degrees
    // to either side.
    if (glm::dot(toHero, facing) >= FacingCosine)
        return Chase(hero, 0);
    // Facing +z, the cross product points to -x, so a hero at negative x gives a left turn.
    const bool leftTurn = glm::dot(toHero, glm::cross(facing, Engine::Axis::Up)) > 0;
    // No walk is commanded here; that takes a later call which finds the hero ahead.
    Send::SendMsg_Turn(MonsterName(), MonsterName(), facing, m_Monster->Position(), hero.Position(), leftTurn,
                       AimTurnTime);
}

void MobCtrl01_Archer::OnShootAttack(const ShootBulletSkill& skill) const {
    // The length of 1 makes m_PosOffset a true distance: 2 starts the bullets 2 units ahead.
    const Vec3 facing = m_Acher01->GetFacing();
    Send::SendMsg_CreateBullets(MonsterName(), MonsterName(), facing,
                                m_Monster->Position() + facing * skill.m_PosOffset, skill.GetShot(),
                                skill.m_BulletCount, skill.m_AngleOffset);
}

} // namespace Quoril
