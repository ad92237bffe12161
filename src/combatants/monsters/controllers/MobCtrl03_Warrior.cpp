/*
 * Picks at random between a strike and a rain of bullets. The rain is commanded first, and its
 * bullets are sent when OnDropBulletAttack is called.
 */
#include "combatants/monsters/controllers/MobCtrl03_Warrior.h"

#include "actors/characters/BaseHero.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "actors/pools/ObjectManager.h"
#include "combatants/monsters/MonsterSkill.h"
#include "combatants/monsters/kinds/Mob03_Warrior.h"
#include "engine/base/Random.h"

namespace Quoril {
namespace {

using Send = SendObjMsgHelper;

using enum Mob03_Warrior::eSkill;

constexpr float FirstDropDelay = 0.1f;

} // namespace

void MobCtrl03_Warrior::Init(int id, std::string_view targetName) {
    m_MobWarrior = BindFighter<Mob03_Warrior>(id, targetName);
}

void MobCtrl03_Warrior::DoSkill(const BaseHero& hero) {
    // The picked value is also sent as the skill index, which tells the monster which attack runs.
    if (Engine::Random::Pick(std::array{Strike, Drop}) == Strike)
        Attack(Send::SendMsg_NearAttack, Strike, m_MobWarrior->GetRangeAttackSkill(), hero);
    else
        Attack(Send::SendMsg_DropBulletAtttack, Drop, m_MobWarrior->GetDropBulletSkill(), hero);
}

void MobCtrl03_Warrior::OnDropBulletAttack(const DropBulletSkill& skill) const {
    // Looked up afresh, so the bullets may fall on another hero than the one DoSkill was given, or
    // not at all.
    const BaseHero* hero = HeroInSight();
    if (!hero)
        return;
    Vec3 point = Engine::Flat(hero->Position());
    for (int i = 0; i < skill.m_BulletCount; ++i) {
        // Each point scatters from the one before, so the rain wanders: with a range of 2 the
        // third bullet can land 6 away along an axis.
        point = skill.Scattered(point);
        // With an m_DropDelay of 0.3 the delays are 0.1, 0.4 and 0.7.
        Send::SendMsg_CreateBullet(MonsterName(), MonsterName(), Engine::Axis::Up, point, skill.GetShot(),
                                   FirstDropDelay + i * skill.m_DropDelay);
    }
}

void MobCtrl03_Warrior::OnQteTriggerHero(int state) {
    // A dead hero keeps its state.
    if (BaseHero* hero = ObjectManager::m_MyHeroScript; hero && !hero->IsDead())
        hero->ChangeState(state);
}

} // namespace Quoril
