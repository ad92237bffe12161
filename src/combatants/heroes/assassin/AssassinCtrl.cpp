/*
 * Turns a skill id into the message that starts the skill, and each later contact into a blow on
 * the enemy. The spin and the jump are sent as plain commands, while the blink first needs an
 * enemy to aim at. The three skills share one base damage rate and differ in their push.
 */
#include "combatants/heroes/assassin/AssassinCtrl.h"

#include "actors/characters/BaseHero.h"
#include "actors/characters/BaseMonster.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "core/defines/HeroDefine.h"

namespace Quoril {
namespace {

using Send = SendObjMsgHelper;

/// His skills have no levels.
constexpr float SkillDamageRate = 10;

} // namespace

void AssassinCtrl::OnUseActiveSkill(SkillID skillId) {
    MeleeCtrl::OnUseActiveSkill(skillId);
    switch (skillId) {
    case SkillID::Rotation_Attack: return Command(Send::SendMsg_RotationAttack);
    case SkillID::Jump_Breaker: return Command(Send::SendMsg_JumpBreaker);
    case SkillID::Blink_Stab: return BlinkBehindEnemy();
    default: return;
    }
}

void AssassinCtrl::BlinkBehindEnemy() {
    if (const BaseMonster* enemy = NearestEnemy()) {
        const Vec3 facing = Engine::Normalized(enemy->GetDirection());
        // The goal is one unit behind the enemy, which holds only because the facing is
        // normalized: an enemy at x = 5 facing +x gives x = 4. With no enemy near, no message goes
        // out.
        Send::SendMsg_BlinkStab(HeroName(), HeroName(), facing, HeroPosition(), enemy->Position() - facing);
    }
}

void AssassinCtrl::SetComboReaction(int, Blow& blow) const { blow.attEffType = AttackedEffT::SLD; }

void AssassinCtrl::OnDashAttackHit(BaseCharacter& enemy) {
    Strike(enemy, {HeroDefine::m_DashAttackForce, HeroDefine::m_DashAttackMotionRate, AttackedEffT::STN});
}

// A friend has no skill tree, and so no upgrades.
void AssassinCtrl::SkillHit(BaseCharacter& enemy, SkillID skillId, float force) {
    // The entry may be null; the rate then stays at the plain 10.
    const HeroSkillInfo* entry = m_Hero->GetSkillInfo(skillId);
    const float rate = entry ? Upgraded(SkillDamageRate, entry->skillTreeId) : SkillDamageRate;
    StrikeWithSkill(enemy, {force, rate, AttackedEffT::SLD});
}

} // namespace Quoril
