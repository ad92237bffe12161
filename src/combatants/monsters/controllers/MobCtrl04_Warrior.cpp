/*
 * Picks the boss's next skill at random and works out where the falling fists land. DoSkill hands
 * Attack the choice with its send function and skill data; when the punch takes effect, the boss
 * calls back into OnDropBulletAttack, and while it storms it asks GetEnemyPos for a destination.
 * Init must come first, as it binds the boss.
 */
#include "combatants/monsters/controllers/MobCtrl04_Warrior.h"

#include "actors/characters/BaseHero.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "combatants/monsters/MonsterSkill.h"
#include "combatants/monsters/kinds/Mob04_Warrior.h"
#include "engine/base/Random.h"

namespace Quoril {
namespace {

using Send = SendObjMsgHelper;

using enum Mob04_Warrior::eSkill;

/// The first fist falls this far ahead, each further one a unit farther, and all of them this far to one side.
constexpr float FirstFistDistance = 2, FistSideStep = 0.8f;

} // namespace

void MobCtrl04_Warrior::Init(int id, std::string_view targetName) {
    m_MobWarrior = BindFighter<Mob04_Warrior>(id, targetName);
}

void MobCtrl04_Warrior::DoSkill(const BaseHero& hero) {
    switch (Engine::Random::Pick(std::array{Strike, Storm, Punch})) {
    case Strike: return Attack(Send::SendMsg_NearAttack, Strike, m_MobWarrior->GetRangeAttackSkill_0(), hero);
    case Storm: return Attack(Send::SendMsg_SandStorm, Storm, m_MobWarrior->GetRangeAttackSkill_1(), hero);
    case Punch: return Attack(Send::SendMsg_DropBulletAtttack, Punch, m_MobWarrior->GetDropBulletSkill(), hero);
    }
}

void MobCtrl04_Warrior::OnDropBulletAttack(const DropBulletSkill& skill) const {
    if (!HeroInSight())
        return;
    const Vec3 ahead = Engine::Flat(m_MobWarrior->GetFacing());
    const Vec3 right = Vec3(ahead.z, 0, -ahead.x) * FistSideStep;
    for (int i = 0; i < skill.m_BulletCount; ++i) {
        // Facing (0, 0, 1) makes right (0.8, 0, 0): from the boss, fist 0 lands at x 0.8, z 2,
        // fist 1 at x -0.8, z 3, fist 2 at x 0.8, z 4.
        const Vec3 point = m_Monster->Position() + ahead * (FirstFistDistance + i) + (i % 2 == 0 ? right : -right);
        Send::SendMsg_CreateBullet(MonsterName(), MonsterName(), -Engine::Axis::Up, {point.x, skill.m_Height, point.z},
                                   skill.GetShot(), i * skill.m_DropDelay);
    }
}

Vec3 MobCtrl04_Warrior::GetEnemyPos() const {
    const BaseHero* hero = HeroInSight();
    return hero ? hero->Position() : m_Monster->Position();
}

} // namespace Quoril
